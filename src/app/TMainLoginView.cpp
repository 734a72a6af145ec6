#include "app/TMainLoginView.h"

#include "app/TClassListWidget.h"
#include "app/TLogPanel.h"
#include "app/TLoginFields.h"
#include "app/TQuenuCloudMain.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TMainLoginView::TMainLoginView(TQuenuCloudMain &window)
    : w(window)
    , c(window.Components)
{}

bool TMainLoginView::LoginArmed() const
{
    return w.LoginFields().LoginArmed();
}

QString TMainLoginView::LoginUserText() const
{
    return c.LoginUser->text();
}

QString TMainLoginView::LoginPasswordText() const
{
    return c.LoginPassword->text();
}

void TMainLoginView::SaveCredentials()
{
    w.LoginSaveClick(nullptr);
}

void TMainLoginView::SetBusy(bool busy)
{
    // One busy cursor at a time, however often the login asks.
    if (busy == w.fBusy)
        return;
    w.fBusy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TMainLoginView::ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainLoginView::ShowBottomStatus(const QString &text)
{
    c.LabelBottomQuenvar->setText(text);
}

void TMainLoginView::FillTrainerSystems(const QString &role)
{
    w.FillTrainerSystems(role);
}

bool TMainLoginView::TrainerPanelShown() const
{
    return !c.PanelTrainer->isHidden();
}

QString TMainLoginView::UserRoles() const
{
    return c.LabelTopUserRoles->text();
}

void TMainLoginView::SetUserRoles(const QString &roles)
{
    c.LabelTopUserRoles->setText(roles);
}

void TMainLoginView::SetAnswerText(const QString &text)
{
    c.PanelLog->SetAnswerText(text);
}

bool TMainLoginView::LogPanelShown() const
{
    return !c.PanelLog->isHidden();
}

void TMainLoginView::ShowAnswerTree(const QDomDocument &document)
{
    c.PanelLog->ShowAnswerTree(document);
}

bool TMainLoginView::LoggedOn() const
{
    return w.LoggedOn();
}

void TMainLoginView::SetLoggedOn(bool loggedOn)
{
    w.SetLoggedOn(loggedOn);
}

void TMainLoginView::ClearClasses()
{
    c.ListBoxClasses->Clear();
}

void TMainLoginView::AddClass(std::unique_ptr<tQuenuClass> record)
{
    // The list takes the record over.
    record.release()->AddToListBox(*c.ListBoxClasses);
}

QList<tQuenuClass *> TMainLoginView::Classes() const
{
    return c.ListBoxClasses->Objects();
}

void TMainLoginView::SetClassListVisible(bool visible)
{
    c.ListBoxClasses->setVisible(visible);
}

void TMainLoginView::SetUserDisplayName(const QString &name)
{
    c.LoginUser->setToolTip(name);
}

QString TMainLoginView::TopUserName() const
{
    return c.LabelTopUserName->text();
}

void TMainLoginView::ShowMessages(const QString &students, const QString &trainers, const QString &schedulers,
                                  const QString &admins)
{
    w.ShowMessages(students, trainers, schedulers, admins);
}

void TMainLoginView::SetWebbrowserUrl(const QString &url)
{
    w.ConnectViaWebbrowserUrl = url;
    c.ActionConnectWebbrowser->setVisible(!url.isEmpty());
}

void TMainLoginView::UpdateTestPanel()
{
    w.UpdateTestPanel();
}

void TMainLoginView::SetPage(int page)
{
    w.SetPage(page);
}

void TMainLoginView::ShowError(const QString &text)
{
    w.ShowError(text);
}

bool TMainLoginView::AskYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::NoButton,
                    &w);
    box.setObjectName(QStringLiteral("NewVersionPrompt"));
    QPushButton *yes = box.addButton(TQuenuCloudMain::tr("Yes"), QMessageBox::YesRole);
    box.addButton(TQuenuCloudMain::tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    TModalRunner::Exec(&box);
    return box.clickedButton() == yes;
}

void TMainLoginView::DownloadNewVersionAndClose()
{
    w.ActionWebsiteExecute(c.ActionQuenuCloud);
    c.TimerClose->start();
}
