#include "app/TMainHandlers.h"

#include "app/TApplication.h"
#include "app/TImage.h"
#include "app/TLogPanel.h"
#include "app/TLoginClient.h"
#include "app/TMainAccessibility.h"
#include "app/TMainLoginView.h"
#include "app/TMessagesPanel.h"
#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "cloud/THelpDownload.h"
#include "cloud/TStatusMonitor.h"
#include "dialogs/TModalRunner.h"
#include "evaluation/TFeedbackSender.h"
#include "model/tQuenuClass.h"
#include "resources/TPictures.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

void TMainHandlers::Connect(TQuenuCloudMain &window)
{
    TQuenuCloudMain *w = &window;
    TMainComponents &c = w->Components;
    auto onClick = [w](auto *component, auto handler) {
        QObject::connect(component, &std::remove_pointer_t<decltype(component)>::Clicked, w,
                         [component, handler] { handler(component); });
    };
    auto show = [w](QObject *sender) { w->ActionShow(sender); };
    for (TPanel *panel :
         {c.PanelTopLogin, c.PanelTopClasses, c.PanelTopRDP, c.PanelTopUser, c.PanelTopUserName, c.PanelTopUserRoles})
        onClick(panel, show);
    for (TImage *image : {c.ImageTopLogin, c.ImageTopClasses, c.ImageTopRDP, c.ImageTopUserName, c.ImageTopUserRoles,
                          c.ImageTopUserMenu})
        onClick(image, show);
    onClick(c.ImageTopLogOut, [w](QObject *) { w->ActionLogoffExecute(); });
    onClick(c.ImageTopRDPFullScreen, [w](QObject *) { w->Components.ActionFullScreen->trigger(); });
    onClick(c.ImageTopRDPDisconnect, [w](QObject *) { w->Components.ActionRDPDisconnect->trigger(); });
    onClick(c.PanelLoginContinue, [w](QObject *sender) { w->ActionLoginExecute(sender); });
    onClick(c.ImageLoginContinue, [w](QObject *sender) { w->ActionLoginExecute(sender); });
    onClick(c.ImageWebSiteLink, [w](QObject *sender) { w->ActionWebsiteExecute(sender); });
    onClick(c.ImageLogin, [w](QObject *) { w->ImageLoginClick(); });
    onClick(c.PanelBottomRestart, [w](QObject *) { w->ActionRestartExecute(); });
    for (auto *about : {static_cast<QObject *>(c.ImageCloudStatus), static_cast<QObject *>(c.PanelBottomAbout),
                        static_cast<QObject *>(c.ImageBottomAbout)}) {
        if (auto *image = qobject_cast<TImage *>(about))
            onClick(image, [w](QObject *) { w->ActionAboutExecute(); });
        else
            onClick(static_cast<TPanel *>(about), [w](QObject *) { w->ActionAboutExecute(); });
    }
    onClick(c.PanelTestConnection, [w](QObject *sender) { w->ActionRDPConnectExecute(sender); });
    onClick(c.PanelTrainerConnect, [w](QObject *sender) { w->ActionRDPConnectExecute(sender); });
    onClick(c.PanelTrainerFeedback, [w](QObject *) { w->Components.ActionTrainerFeedback->trigger(); });
    QObject::connect(c.PanelMessages->SpeedButtonClearMessages, &QToolButton::clicked, w,
                     &TQuenuCloudMain::SpeedButtonClearMessagesClick);

    auto onAction = [w](QAction *action, auto handler) {
        QObject::connect(action, &QAction::triggered, w, [action, handler] { handler(action); });
    };
    onAction(c.ActionExit, [w](QObject *) { w->ActionExitExecute(); });
    onAction(c.ActionLogoff, [w](QObject *) { w->ActionLogoffExecute(); });
    onAction(c.ActionRestart, [w](QObject *) { w->ActionRestartExecute(); });
    onAction(c.ActionAbout, [w](QObject *) { w->ActionAboutExecute(); });
    onAction(c.ActionTrainerFeedback, [w](QObject *) { w->ActionTrainerFeedbackExecute(); });
    onAction(c.ActionHelp, [w](QObject *) { w->ActionHelpExecute(); });
    onAction(c.ActionRDPConnect, [w](QObject *sender) { w->ActionRDPConnectExecute(sender); });
    onAction(c.ActionRDPDisconnect, [w](QObject *) { w->ActionRDPDisconnectExecute(); });
    onAction(c.ActionFullScreen, [w](QObject *) { w->ActionFullScreenExecute(); });
    onAction(c.ActionRDPResize, [w](QObject *) { w->ActionRDPResizeExecute(); });
    onAction(c.ActionConnectViaRDP, [w](QObject *sender) { w->ActionConnectViaRDPExecute(sender); });
    onAction(c.ActionConnectMSTeams, [w](QObject *) { w->ActionConnectMSTeamsExecute(); });
    onAction(c.ActionConnectWebbrowser, [w](QObject *) { w->ActionConnectWebbrowserExecute(); });
    onAction(c.ActionLogin, [w](QObject *sender) { w->ActionLoginExecute(sender); });
    onAction(c.ActionShowClasses, show);
    onAction(c.ActionShowLogin, show);
    onAction(c.ActionLanguageEnglish, [w](QObject *sender) { w->ActionLanguageExecute(sender); });
    onAction(c.ActionLanguageGerman, [w](QObject *sender) { w->ActionLanguageExecute(sender); });
    for (QAction *site :
         {c.ActionWebsite, c.ActionQuenuCloud, c.ActionQuenuGermany, c.ActionQuenvarUniversity, c.ActionLearnova})
        onAction(site, [w](QObject *sender) { w->ActionWebsiteExecute(sender); });

    QObject::connect(c.TimerAutoLogin, &QTimer::timeout, w, &TQuenuCloudMain::TimerAutoLoginTimer);
    QObject::connect(c.TimerClose, &QTimer::timeout, w, &TQuenuCloudMain::TimerCloseTimer);

    QObject::connect(w->fStatus, &TStatusMonitor::StatusChanged, w, [w](bool ok, const QString &hint) {
        w->Components.ImageCloudStatus->SetPicture(
            TPictures::Image(ok ? QStringLiteral("status_ok.png") : QStringLiteral("status_error.png")));
        w->Components.ImageCloudStatus->setToolTip(hint);
    });
    QObject::connect(w->fStatus, &TStatusMonitor::ExternalMessageChanged, w, [w](const QString &message, bool visible) {
        w->Components.LabelMessage->setText(message);
        w->Components.LabelMessage->setVisible(visible);
    });
    QObject::connect(w->fStatus, &TStatusMonitor::ResultShown, w, [w] { w->fLoginView->SetBusy(false); });
    QObject::connect(w->fHelp, &THelpDownload::BusyChanged, w, [w](bool busy) { w->fLoginView->SetBusy(busy); });
    w->fHelp->ShowErrorBox = [w](const QString &text, const QString &path) { w->ShowWarning(text, path); };
    w->fFeedbackSender->HTTPClientCloud = [w] { return w->fLoginClient ? w->fLoginClient->HTTPClient() : nullptr; };
    w->fFeedbackSender->ShowErrorBox = [w](const QString &text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::Ok, w);
        box.setObjectName(QStringLiteral("FeedbackErrorMessage"));
        TModalRunner::Exec(&box);
    };
    w->fFeedbackSender->ShowException = [](const QString &text) { TApplication::ShowException(text); };
    // The card's evaluation button opens the form; OK sends the answers.
    QObject::connect(w, &TQuenuCloudMain::CourseEvaluationRequested, w,
                     [w](tQuenuClass *record) { w->OpenCourseEvaluation(record); });
    QObject::connect(c.PanelLog, &TLogPanel::SaveFailed, w, [w](const QString &error) {
        w->ShowInformation(TQuenuCloudMain::tr("The log could not be saved to %1: %2")
                               .arg(w->Components.PanelLog->SaveFileName, error));
    });

    TMainAccessibility::Apply(c);
}
