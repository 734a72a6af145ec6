#pragma once

#include "cloud/TLoginView.h"
#include "model/tQuenuClass.h"

#include <QStringList>
#include <vector>

// Stands in for the main window in the login tests: keeps what the login puts into the window.
class TRecordingLoginView : public TLoginView
{
public:
    QString User, Password;
    bool Armed = true;
    int CredentialSaves = 0;
    bool Busy = false;
    QString BottomStatus;
    QStringList TrainerRoles; // roles passed to FillTrainerSystems, "" for a reset
    bool TrainerPanel = false;
    QString Roles;
    QString AnswerText;
    bool LogPanel = false;
    int AnswerTrees = 0;
    bool IsLoggedOn = false;
    std::vector<std::unique_ptr<tQuenuClass>> Records;
    bool ClassListVisible = false;
    QString DisplayName;
    QString TopName;
    QStringList Messages;
    QString WebbrowserUrl;
    int TestPanelUpdates = 0;
    QList<int> Pages;
    QStringList Errors;
    QStringList Questions;
    bool Answer = false;
    int Downloads = 0;

    bool LoginArmed() const override { return Armed; }
    QString LoginUserText() const override { return User; }
    QString LoginPasswordText() const override { return Password; }
    void SaveCredentials() override { ++CredentialSaves; }
    void SetBusy(bool busy) override { Busy = busy; }
    void ProcessPendingEvents() override {}
    void ShowBottomStatus(const QString &text) override { BottomStatus = text; }
    void FillTrainerSystems(const QString &role) override
    {
        TrainerRoles << role;
        if (role.isEmpty())
            TrainerPanel = false;
        else if (role == "Trainer" || role == "Administrator")
            TrainerPanel = true;
    }
    bool TrainerPanelShown() const override { return TrainerPanel; }
    QString UserRoles() const override { return Roles; }
    void SetUserRoles(const QString &roles) override { Roles = roles; }
    void SetAnswerText(const QString &text) override { AnswerText = text; }
    bool LogPanelShown() const override { return LogPanel; }
    void ShowAnswerTree(const QDomDocument &) override { ++AnswerTrees; }
    bool LoggedOn() const override { return IsLoggedOn; }
    void SetLoggedOn(bool loggedOn) override { IsLoggedOn = loggedOn; }
    void ClearClasses() override { Records.clear(); }
    void AddClass(std::unique_ptr<tQuenuClass> record) override { Records.push_back(std::move(record)); }
    QList<tQuenuClass *> Classes() const override
    {
        QList<tQuenuClass *> list;
        for (const auto &record : Records)
            list << record.get();
        return list;
    }
    void SetClassListVisible(bool visible) override { ClassListVisible = visible; }
    void SetUserDisplayName(const QString &name) override { DisplayName = name; }
    QString TopUserName() const override { return TopName; }
    void ShowMessages(const QString &s, const QString &t, const QString &sc, const QString &a) override
    {
        Messages = QStringList{s, t, sc, a};
    }
    void SetWebbrowserUrl(const QString &url) override { WebbrowserUrl = url; }
    void UpdateTestPanel() override { ++TestPanelUpdates; }
    void SetPage(int page) override { Pages << page; }
    void ShowError(const QString &text) override { Errors << text; }
    bool AskYesNo(const QString &text) override
    {
        Questions << text;
        return Answer;
    }
    void DownloadNewVersionAndClose() override { ++Downloads; }
};
