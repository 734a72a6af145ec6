#include "app/TMainSessionView.h"

#include "app/TApplication.h"
#include "app/TImage.h"
#include "app/TMainLoginView.h"
#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "app/TToggleSwitch.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TModalRunner.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

TMainSessionView::TMainSessionView(TQuenuCloudMain &window)
    : w(window)
    , c(window.Components)
{}

bool TMainSessionView::LoggedOn() const
{
    return w.LoggedOn();
}

bool TMainSessionView::Connecting() const
{
    return w.Connecting();
}

void TMainSessionView::SetConnecting(bool connecting)
{
    w.SetConnecting(connecting);
}

bool TMainSessionView::Connected() const
{
    return w.Connected();
}

void TMainSessionView::SetConnected(bool connected)
{
    w.SetConnected(connected);
}

void TMainSessionView::SetLoginCompleted(TDateTime at)
{
    w.State.fLoginCompleted = true;
    w.State.fLoginCompletedTime = at;
}

bool TMainSessionView::LoginCompleted() const
{
    return w.LoginCompleted();
}

void TMainSessionView::SetConnectErrorDisplayed()
{
    w.ConnectErrorDisplayed = true;
}

tQuenuClass *TMainSessionView::SelectedClass() const
{
    return w.SelectedClass();
}

QString TMainSessionView::LoginUserText() const
{
    return c.LoginUser->text();
}

QString TMainSessionView::LoginPasswordText() const
{
    return c.LoginPassword->text();
}

TSessionView::TTrainerChoice TMainSessionView::TrainerChoice() const
{
    TTrainerChoice choice;
    const QComboBox *box = c.ComboBoxTrainer;
    choice.Text = box->currentText();
    const int index = box->currentIndex();
    // Typed text that differs from the item still shown counts as typed.
    choice.ItemChosen = index >= 0 && box->itemText(index) == choice.Text;
    choice.ItemPort = choice.ItemChosen ? box->itemData(index).toInt() : 0;
    choice.AuthenticationLevel = c.ComboBoxTrainerAuth->currentIndex();
    choice.UseGateway = c.ToggleSwitchRDGW->IsOn();
    return choice;
}

QWidget *TMainSessionView::SessionPanel() const
{
    // The page was just switched: its size is the one it gets once laid out.
    if (c.PageArea->layout())
        c.PageArea->layout()->activate();
    return c.PanelRDP;
}

QString TMainSessionView::SessionTitle() const
{
    return c.LabelTopRDPName->text();
}

void TMainSessionView::SetSessionTitle(const QString &title)
{
    c.LabelTopRDPName->setText(title);
    c.PanelTopRDP->setFixedWidth(c.LabelTopRDPName->fontMetrics().horizontalAdvance(title) + c.ImageTopRDP->width() +
                                 c.ImageTopRDPFullScreen->width() + c.ImageTopRDPDisconnect->width() + 30);
}

QString TMainSessionView::StatusLine() const
{
    return c.LabelBottomQuenvar->text();
}

void TMainSessionView::SetStatusLine(const QString &text)
{
    c.LabelBottomQuenvar->setText(text);
}

void TMainSessionView::SetRestartVisible(bool visible)
{
    c.PanelBottomRestart->setVisible(visible);
}

void TMainSessionView::SetSessionMenuState(bool disconnectEnabled, bool fullScreenEnabled)
{
    c.PopupDisconnect->setEnabled(disconnectEnabled);
    c.PopupFullScreen->setEnabled(fullScreenEnabled);
}

void TMainSessionView::FitClassesHeader()
{
    c.PanelClassesTopLabels->setFixedHeight(w.width() >= 1400 ? 64 : 80);
}

void TMainSessionView::SetPage(int page)
{
    w.SetPage(page);
}

void TMainSessionView::SetBusy(bool busy)
{
    w.LoginView().SetBusy(busy);
}

void TMainSessionView::ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TMainSessionView::ShowDisconnectError(int reason, const QString &description)
{
    w.CreateDialogs();
    w.DisconnectError->SetReason(reason, description);
    return TModalRunner::Exec(w.DisconnectError);
}

void TMainSessionView::Restart()
{
    w.ActionRestartExecute();
}

void TMainSessionView::ShowException(const QString &text)
{
    TApplication::ShowException(text);
}
