#include "app/TMainCaptions.h"

#include "app/TImage.h"
#include "app/TMainComponents.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TMainCaptions::ApplyTranslations(TMainComponents &c)
{
    c.PanelTopLogin->SetCaption(tr("Login    "));
    c.PanelTopClasses->SetCaption(tr("Home    "));
    c.PanelTopClasses->setToolTip(tr("Upcoming Classes"));
    c.LabelTopUserName->setToolTip(tr("Current User"));
    c.ImageTopRDPFullScreen->setToolTip(tr("Full Screen"));
    c.ImageTopRDPDisconnect->setToolTip(tr("Disconnect from Cloud System"));
    c.LabelTop3->setText(tr("Course Catalogue and More "));
    c.LabelLogin2->setText(tr("To Continue, please login with your provided credentials."));
    c.LabelLoginUser->setText(tr("Username:"));
    c.LabelLoginPassword->setText(tr("Password:"));
    c.LabelLogin5->setText(tr("Save Credentials and Autologin"));
    c.PanelLoginContinue->SetCaption(tr("Login   "));

    c.ActionRDPDisconnect->setText(tr("Disconnect"));
    c.ActionRDPResize->setText(tr("Resize"));
    c.ActionRDPConnect->setText(tr("Connect"));
    c.ActionAbout->setText(tr("About"));
    c.ActionExit->setText(tr("&Exit"));
    c.ActionFullScreen->setText(tr("Full Screen"));
    c.ActionLogin->setText(tr("Continue"));
    c.ActionLogoff->setText(tr("Logoff"));
    c.ActionShowClasses->setText(tr("Home"));
    c.ActionShowLogin->setText(tr("Login"));
    c.ActionHelp->setText(tr("Help"));
    c.PopupLanguages->setTitle(tr("Language"));
    c.PopupLanguageEnglisch->setText(tr("English"));
    c.PopupLanguageEnglisch->setProperty("OwnCaption", true);
    c.ActionRestart->setText(tr("Restart"));
    c.ActionConnectViaRDP->setText(tr("Connect via Remote Desktop"));
    c.ActionConnectMSTeams->setText(tr("Connect to Video Conference"));
    c.ActionConnectWebbrowser->setText(tr("Connect via Webbrowser"));

    c.PanelBottomRestart->SetCaption(tr("Restart"));
    c.PanelBottomRestart->setToolTip(tr("Restart Quenvar University Cloud App"));
    c.LabelClassesTop->setText(tr("Upcoming Classes", "classes page title"));
    c.LabelClassesTopHint->setText(
        tr("To connect to your Quenvar University Cloud System click on \"Connect\" and select a User below \"Connect "
           "as...\" or select \"Connect\" to enter other credentials during login. Connection is only available "
           "between class start and end time."));
    c.LabelTestText->setText(
        tr("To test the connection to the Quenvar University Cloud, please press the button \"Test Connection\". If "
           "the connection fails, please check your internet connection and firewall rules (Remote desktop protocol "
           "must not be blocked by your company)."));
    c.PanelTestConnection->SetCaption(tr("Test Connection"));
    c.LabelTrainer->setText(tr("For Trainers and Administrators:"));
    c.PanelTrainerConnect->SetCaption(tr("Connect to"));
    c.PanelTrainerFeedback->SetCaption(tr("Course Evaluation"));
    c.PopupConnectAs->setText(tr("&Connect as..."));
    c.PopupConnectViaRDP->setTitle(tr("Connect via Remote Desktop App"));
    c.LoginSave->SetStateCaptions(tr("Yes"), tr("No"));
}
