#pragma once

#include "cloud/TLoginView.h"

class TQuenuCloudMain;
struct TMainComponents;

// The main window as the login sees it: the login form, the class list and what an answer fills.
class TMainLoginView : public TLoginView
{
public:
    explicit TMainLoginView(TQuenuCloudMain &window);

    bool LoginArmed() const override;
    QString LoginUserText() const override;
    QString LoginPasswordText() const override;
    void SaveCredentials() override;
    void SetBusy(bool busy) override;
    void ProcessPendingEvents() override;
    void ShowBottomStatus(const QString &text) override;

    void FillTrainerSystems(const QString &role) override;
    bool TrainerPanelShown() const override;
    QString UserRoles() const override;
    void SetUserRoles(const QString &roles) override;
    void SetAnswerText(const QString &text) override;
    bool LogPanelShown() const override;
    void ShowAnswerTree(const QDomDocument &document) override;
    bool LoggedOn() const override;
    void SetLoggedOn(bool loggedOn) override;
    void ClearClasses() override;
    void AddClass(std::unique_ptr<tQuenuClass> record) override;
    QList<tQuenuClass *> Classes() const override;
    void SetClassListVisible(bool visible) override;
    void SetUserDisplayName(const QString &name) override;
    QString TopUserName() const override;
    void ShowMessages(const QString &students, const QString &trainers, const QString &schedulers,
                      const QString &admins) override;
    void SetWebbrowserUrl(const QString &url) override;
    void UpdateTestPanel() override;
    void SetPage(int page) override;
    void ShowError(const QString &text) override;
    bool AskYesNo(const QString &text) override;
    void DownloadNewVersionAndClose() override;

private:
    TQuenuCloudMain &w;
    TMainComponents &c;
};
