#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <memory>

class tQuenuClass;

// What the login needs from the window: the login form, the class list and the parts of the window that
// an answer fills. The main window implements it.
class TLoginView
{
public:
    virtual ~TLoginView() = default;

    // The login form.
    virtual bool LoginArmed() const = 0; // both fields hold text: the login button shows the hand cursor
    virtual QString LoginUserText() const = 0;
    virtual QString LoginPasswordText() const = 0;
    virtual void SaveCredentials() = 0; // the "Settings" rule of the save switch
    virtual void SetBusy(bool busy) = 0;
    virtual void ProcessPendingEvents() = 0;
    virtual void ShowBottomStatus(const QString &text) = 0;

    // The answer.
    virtual void FillTrainerSystems(const QString &role) = 0;
    virtual bool TrainerPanelShown() const = 0;
    virtual QString UserRoles() const = 0;
    virtual void SetUserRoles(const QString &roles) = 0;
    virtual void SetAnswerText(const QString &text) = 0;
    virtual bool LogPanelShown() const = 0;
    virtual void ShowAnswerTree(const QDomDocument &document) = 0;
    virtual bool LoggedOn() const = 0;
    virtual void SetLoggedOn(bool loggedOn) = 0;
    virtual void ClearClasses() = 0;
    virtual void AddClass(std::unique_ptr<tQuenuClass> record) = 0;
    virtual QList<tQuenuClass *> Classes() const = 0;
    virtual void SetClassListVisible(bool visible) = 0;
    virtual void SetUserDisplayName(const QString &name) = 0; // the hint of the user field
    virtual QString TopUserName() const = 0;                  // the caption of the top bar's user name
    virtual void ShowMessages(const QString &students, const QString &trainers, const QString &schedulers,
                              const QString &admins) = 0;
    virtual void SetWebbrowserUrl(const QString &url) = 0;
    virtual void UpdateTestPanel() = 0;
    virtual void SetPage(int page) = 0;
    virtual void ShowError(const QString &text) = 0;
    // The new-version prompt (Yes/No); true for Yes.
    virtual bool AskYesNo(const QString &text) = 0;
    // Opens the cloud's web site and closes the program shortly after.
    virtual void DownloadNewVersionAndClose() = 0;
};
