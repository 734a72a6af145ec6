#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class TConnectRDP;
class TEventLog;
class QWidget;
class tQuenuClass;

// The other ways to join the selected class: the stand-alone remote desktop app (with the dialog that
// explains its two credential prompts), the class's video conference and the service's web join page.
class TOtherJoin : public QObject
{
    Q_OBJECT
public:
    // What the window lends: the selection, the login fields, the help action and where to start the app.
    struct TContext
    {
        std::function<tQuenuClass *()> SelectedClass;
        std::function<QString()> LoginUser;     // as typed
        std::function<QString()> LoginPassword; // as typed
        std::function<QString()> WebbrowserUrl;
        std::function<QString()> RemoteDesktopApp; // the program to start
        std::function<void(QObject *sender)> Help;
        TEventLog *Log = nullptr;
        QWidget *DialogParent = nullptr;
    };

    // The image index of a menu entry that opens the app on all monitors.
    static constexpr int AllMonitorsImage = 23;

    explicit TOtherJoin(TContext context, QObject *parent = nullptr);
    ~TOtherJoin() override;

    // sender: a menu entry whose "Tag" is the account index and whose "ImageIndex" 23 asks for all monitors;
    // any other sender gets no account.
    void ActionConnectViaRDPExecute(QObject *sender);
    void ActionConnectMSTeamsExecute();
    void ActionConnectWebbrowserExecute();

    // The dialog, made at first use and kept.
    TConnectRDP *ConnectRDP();

    // True for an absolute http or https address with a host.
    static bool IsWebAddress(const QString &address);

private:
    // refused: the log text for an address that is not a web address, "%1" standing for it.
    void OpenWebAddress(const QString &address, const QString &refused);
    void Refuse(const QString &text);

    TContext fContext;
    QPointer<TConnectRDP> fConnectRDP;
};
