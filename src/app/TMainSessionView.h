#pragma once

#include "session/TSessionView.h"

class TQuenuCloudMain;
struct TMainComponents;

// The main window as the session sees it: connection state, login and trainer fields, the session page and
// the labels of the bars.
class TMainSessionView : public TSessionView
{
public:
    explicit TMainSessionView(TQuenuCloudMain &window);

    bool LoggedOn() const override;
    bool Connecting() const override;
    void SetConnecting(bool connecting) override;
    bool Connected() const override;
    void SetConnected(bool connected) override;
    void SetLoginCompleted(TDateTime at) override;
    bool LoginCompleted() const override;
    void SetConnectErrorDisplayed() override;

    tQuenuClass *SelectedClass() const override;
    QString LoginUserText() const override;
    QString LoginPasswordText() const override;
    TTrainerChoice TrainerChoice() const override;

    QWidget *SessionPanel() const override;
    QString SessionTitle() const override;
    void SetSessionTitle(const QString &title) override;
    QString StatusLine() const override;
    void SetStatusLine(const QString &text) override;
    void SetRestartVisible(bool visible) override;
    void SetSessionMenuState(bool disconnectEnabled, bool fullScreenEnabled) override;
    void FitClassesHeader() override;
    void SetPage(int page) override;
    void SetBusy(bool busy) override;
    void ProcessPendingEvents() override;

    int ShowDisconnectError(int reason, const QString &description) override;
    void Restart() override;
    void ShowException(const QString &text) override;

private:
    TQuenuCloudMain &w;
    TMainComponents &c;
};
