#pragma once

#include "platform/TDateTimeValue.h"

#include <QString>

class QWidget;
class tQuenuClass;

// What the session needs from the main window: its connection state, the login and trainer fields, the session
// page and the labels of the top and bottom bars, pages, the busy cursor and the error displays. The main window
// implements it.
class TSessionView
{
public:
    virtual ~TSessionView() = default;

    // The trainers' panel as the connect reads it.
    struct TTrainerChoice
    {
        QString Text;            // the box's text, typed or chosen
        bool ItemChosen = false; // the text is one of the box's items
        int ItemPort = 0;        // that item's number: the port, negative for "no credentials"
        int AuthenticationLevel = 0;
        bool UseGateway = true;
    };

    // Connection state (the window owns it).
    virtual bool LoggedOn() const = 0;
    virtual bool Connecting() const = 0;
    // Also clears the login-completed flag and runs the progress timer exactly while connecting.
    virtual void SetConnecting(bool connecting) = 0;
    virtual bool Connected() const = 0;
    virtual void SetConnected(bool connected) = 0;
    virtual void SetLoginCompleted(TDateTime at) = 0;
    // The remote logon completed more than 10 seconds ago.
    virtual bool LoginCompleted() const = 0;
    virtual void SetConnectErrorDisplayed() = 0;

    // What the connect reads.
    virtual tQuenuClass *SelectedClass() const = 0;
    virtual QString LoginUserText() const = 0;
    virtual QString LoginPasswordText() const = 0;
    virtual TTrainerChoice TrainerChoice() const = 0;

    // The session page and the bars.
    virtual QWidget *SessionPanel() const = 0; // PanelRDP, which hosts the control
    virtual QString SessionTitle() const = 0;  // the caption of LabelTopRDPName
    // Sets that caption and fits the top bar's session panel to it.
    virtual void SetSessionTitle(const QString &title) = 0;
    virtual QString StatusLine() const = 0;
    virtual void SetStatusLine(const QString &text) = 0;
    virtual void SetRestartVisible(bool visible) = 0;
    virtual void SetSessionMenuState(bool disconnectEnabled, bool fullScreenEnabled) = 0;
    // The resize command's layout rule: the classes header is 64 pixels high in a window at least 1400 wide.
    virtual void FitClassesHeader() = 0;
    virtual void SetPage(int page) = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual void ProcessPendingEvents() = 0;

    // Outcomes.
    // The disconnect error dialog with the reason; its result (1 close, 4 restart, 10 reconnect).
    virtual int ShowDisconnectError(int reason, const QString &description) = 0;
    virtual void Restart() = 0;
    // The program's general error display.
    virtual void ShowException(const QString &text) = 0;
};
