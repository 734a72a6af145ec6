#pragma once

#include <QList>

class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;
class TClassListWidget;
class TImage;
class TLogPanel;
class TMessagesPanel;
class TPanel;
class TToggleSwitch;

// The components of the main window by their names, as the builders made them. The window owns the widgets
// (as Qt children); everything else reads them through here.
struct TMainComponents
{
    // Top bar.
    TPanel *PanelTop = nullptr;
    TPanel *PanelTopMenu = nullptr;
    TPanel *PanelTopQuenvarCloud = nullptr;
    QLabel *LabelTopQuenvarCloud = nullptr;
    TPanel *PanelTopLogin = nullptr;
    TImage *ImageTopLogin = nullptr;
    TPanel *PanelTopClasses = nullptr;
    TImage *ImageTopClasses = nullptr;
    TPanel *PanelTopUser = nullptr;
    TPanel *PanelTopRDP = nullptr;
    TImage *ImageTopRDP = nullptr;
    QLabel *LabelTopRDPName = nullptr;
    TImage *ImageTopRDPFullScreen = nullptr;
    TImage *ImageTopRDPDisconnect = nullptr;
    TPanel *PanelTopUserName = nullptr;
    TImage *ImageTopUserName = nullptr;
    QLabel *LabelTopUserName = nullptr;
    TPanel *PanelTopUserRoles = nullptr;
    TImage *ImageTopUserRoles = nullptr;
    QLabel *LabelTopUserRoles = nullptr;
    TImage *ImageTopLogOut = nullptr;
    TImage *ImageTopUserMenu = nullptr;
    TMessagesPanel *PanelMessages = nullptr;

    // Pages.
    QWidget *PageArea = nullptr;
    TPanel *PanelLogin = nullptr;
    TPanel *PanelClasses = nullptr;
    TPanel *PanelRDP = nullptr;

    // Login page.
    TImage *ImageLogin = nullptr;
    QLabel *LabelTop1 = nullptr;
    QLabel *LabelTop2 = nullptr;
    QLabel *LabelTop3 = nullptr;
    TImage *ImageWebSiteLink = nullptr;
    TImage *ImageClassKelbrix = nullptr;
    TImage *ImageClassTovan = nullptr;
    TImage *ImageClassMorlet = nullptr;
    TImage *ImageClassPelmiraPlus = nullptr;
    TImage *ImageClassVesk = nullptr;
    TImage *ImageClassZentil = nullptr;
    TPanel *PanelLogin2 = nullptr;
    TImage *Image1 = nullptr;
    QLabel *LabelLogin1 = nullptr;
    QLabel *LabelLogin2 = nullptr;
    QLabel *LabelLoginUser = nullptr;
    QLineEdit *LoginUser = nullptr;
    QLabel *LabelLoginPassword = nullptr;
    QLineEdit *LoginPassword = nullptr;
    QToolButton *SpeedPassword = nullptr;
    QLabel *LabelLogin5 = nullptr;
    TToggleSwitch *LoginSave = nullptr;
    TPanel *PanelLoginContinue = nullptr;
    TImage *ImageLoginContinue = nullptr;
    QLabel *LabelMessage = nullptr;

    // Classes page.
    TPanel *PanelTestMode = nullptr;
    QLabel *LabelTestText = nullptr;
    TPanel *PanelTestConnection = nullptr;
    TPanel *PanelClassesTop = nullptr;
    TPanel *PanelClassesTopLabels = nullptr;
    QLabel *LabelClassesTop = nullptr;
    QLabel *LabelClassesTopHint = nullptr;
    TClassListWidget *ListBoxClasses = nullptr;
    TPanel *PanelTrainer = nullptr;
    QLabel *LabelTrainer = nullptr;
    TPanel *PanelTrainerFeedback = nullptr;
    TPanel *PanelTrainerConnect = nullptr;
    QComboBox *ComboBoxTrainer = nullptr;
    TPanel *PanelTrainerAuth = nullptr;
    QComboBox *ComboBoxTrainerAuth = nullptr;
    TPanel *PanelTrainerRDGW = nullptr;
    TToggleSwitch *ToggleSwitchRDGW = nullptr;

    // Bottom bar and log.
    TPanel *PanelBottom = nullptr;
    TPanel *PanelBottomQuenvar = nullptr;
    TPanel *PanelBottomRestart = nullptr;
    QLabel *LabelBottomQuenvar = nullptr;
    TImage *ImageCloudStatus = nullptr;
    TPanel *PanelBottomAbout = nullptr;
    TImage *ImageBottomAbout = nullptr;
    TLogPanel *PanelLog = nullptr;

    // Timers.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *TimerLogOff = nullptr;
    QTimer *TimerClose = nullptr;
    QTimer *TimerAutoLogin = nullptr;

    // Actions and their images.
    QList<QIcon> *ImageListActions = nullptr;
    QAction *ActionRDPDisconnect = nullptr;
    QAction *ActionRDPResize = nullptr;
    QAction *ActionRDPConnect = nullptr;
    QAction *ActionQuenuCloud = nullptr;
    QAction *ActionQuenuGermany = nullptr;
    QAction *ActionQuenvarUniversity = nullptr;
    QAction *ActionAbout = nullptr;
    QAction *ActionExit = nullptr;
    QAction *ActionFullScreen = nullptr;
    QAction *ActionLanguageEnglish = nullptr;
    QAction *ActionLanguageGerman = nullptr;
    QAction *ActionLogin = nullptr;
    QAction *ActionLogoff = nullptr;
    QAction *ActionLearnova = nullptr;
    QAction *ActionShowClasses = nullptr;
    QAction *ActionShowLogin = nullptr;
    QAction *ActionTrainerFeedback = nullptr;
    QAction *ActionWebsite = nullptr;
    QAction *ActionHelp = nullptr;
    QAction *ActionRestart = nullptr;
    QAction *ActionConnectViaRDP = nullptr;
    QAction *ActionConnectMSTeams = nullptr;
    QAction *ActionConnectWebbrowser = nullptr;

    // Menus; their items are actions named after the items.
    QMenu *PopupMenuMain = nullptr;
    QAction *PopupLogoff = nullptr;
    QAction *PopupDisconnect = nullptr;
    QAction *PopupFullScreen = nullptr;
    QMenu *PopupWebSites = nullptr;
    QAction *PopupQuenvarUniversity = nullptr;
    QAction *PopupQuenuyCloudWeb = nullptr;
    QAction *PopupQuenuGermany = nullptr;
    QAction *PopupLearnova = nullptr;
    QAction *PopupHelp = nullptr;
    QMenu *PopupLanguages = nullptr;
    QAction *PopupLanguageEnglisch = nullptr;
    QAction *PopupLanguageDeutsch = nullptr;
    QAction *PopupAbout = nullptr;
    QAction *PopupExit = nullptr;
    QMenu *PopupMenuClasses = nullptr;
    QAction *PopupConnect = nullptr;
    QAction *PopupMenuN1 = nullptr;
    QAction *PopupConnectAs = nullptr;
    QAction *PopupMenuN2 = nullptr;
    QAction *PopupConnectMSTeams = nullptr;
    QMenu *PopupConnectViaRDP = nullptr;
    QAction *PopupConnectWebbrowser = nullptr;
};
