#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class TQuenuCloudMain;
class tQuenuClass;

// The class list's mouse and context-menu handling and the class menu: the three card buttons, the menu
// rebuilt at each opening with one item per remote account of the selected class, and the remote desktop app
// submenu.
class TClassMenu : public QObject
{
    Q_OBJECT
public:
    // Image indexes of the window's action images.
    static constexpr int AccountImage = 15;
    static constexpr int RdpAppImage = 22;
    static constexpr int RdpAppAllMonitorsImage = 23;

    explicit TClassMenu(TQuenuCloudMain &window);

    // pos in the list's (viewport's) coordinates.
    void ListBoxClassesMouseUp(Qt::MouseButton button, const QPoint &pos);
    // A context-menu request (by the mouse or the keyboard); always handled, so no other menu opens.
    bool ListBoxClassesContextPopup(const QPoint &pos, bool byMouse);
    void PopupMenuClassesPopup();

    // The account items of the last opening, in menu order.
    QList<QAction *> AccountItems() const;

    // The service's feedback page for a feedback code: scheme, host and port of cloudUrl, "/feedback" and the
    // encoded "?code=" query when a code is given. Empty when cloudUrl has no host.
    static QString FeedbackAddress(const QString &cloudUrl, const QString &code);
    // Whether an account's item is listed (before the enable/disable-all settings).
    static bool AccountVisible(const QString &userName, const QString &logonName, const QString &loginUser,
                               const QString &topBarUser, bool hasSystem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list's viewport, compared by address only: the filter also sees its last events while it is destroyed.
    QObject *fViewport = nullptr;
    void OpenMenuUnderButton(tQuenuClass *record);
    void OpenFeedback(tQuenuClass *record);
    void ShowStudents(tQuenuClass *record);
    void Select(int row);
    void BuildAccountItems(tQuenuClass *record, bool hasSystem);

    TQuenuCloudMain &fWindow;
};
