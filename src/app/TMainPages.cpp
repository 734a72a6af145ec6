#include "app/TMainPages.h"

#include "app/TClassListWidget.h"
#include "app/TImage.h"
#include "app/TLogPanel.h"
#include "app/TLoginFields.h"
#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "core/SettingsStore.h"
#include "core/TextRules.h"
#include "core/UserNames.h"
#include "platform/QuenvarConstants.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

TMainPages::TMainPages(TQuenuCloudMain &window)
    : w(window)
    , c(window.Components)
{}

void TMainPages::SetPage(int page)
{
    c.PanelLog->setVisible(w.IniFile && w.IniFile->ReadBool(QLatin1String(QuenvarConstants::SettingsKey),
                                                            QStringLiteral("LogFile"), false));
    w.AddLogLine(QStringLiteral(" SetPage ") + QString::number(page));
    c.PanelLogin->setVisible(page == 1);
    c.PanelTopLogin->setVisible(!c.PanelLogin->isHidden());
    c.PanelTopLogin->setCursor(w.LoggedOn() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    c.PanelClasses->setVisible(page == 2);
    c.PanelTopClasses->setVisible(page == 2 || page == 3 || w.LoggedOn());
    c.PanelTopUserName->setVisible(w.LoggedOn());

    const QString display = c.LoginUser->toolTip();
    c.LabelTopUserName->setText(display.isEmpty() ? AddUserDomain(TrimText(c.LoginUser->text())) : display);
    c.ImageTopLogOut->setToolTip(TQuenuCloudMain::tr("Logoff %1").arg(c.LabelTopUserName->text()));
    FitUserPanel();

    c.PanelRDP->setVisible(page == 3);
    c.PanelTopRDP->setVisible(w.Connecting() || w.Connected());
    c.PopupLogoff->setEnabled(w.LoggedOn());
    c.PopupDisconnect->setEnabled(w.Connected());
    c.PopupFullScreen->setEnabled(w.Connected() && w.LoginCompleted());

    if (page == 1)
        w.LoginFields().FillCredentials();
    if (page == 2 && !c.ListBoxClasses->isHidden())
        c.ListBoxClasses->setFocus();
}

void TMainPages::FitUserPanel()
{
    const int menuIcon = c.ImageTopUserMenu->width();
    const int roles = (c.LabelTopUserRoles->isHidden()
                           ? 0
                           : c.LabelTopUserRoles->fontMetrics().horizontalAdvance(c.LabelTopUserRoles->text())) +
                      (c.ImageTopUserRoles->isHidden() ? 0 : c.ImageTopUserRoles->width()) + menuIcon + 20;
    c.PanelTopUserRoles->setFixedWidth(roles);
    const int name = c.LabelTopUserName->fontMetrics().horizontalAdvance(c.LabelTopUserName->text());
    c.PanelTopUserName->setFixedWidth(name + c.ImageTopUserName->width() + menuIcon + roles + 20);
}

void TMainPages::ActionShow(QObject *sender)
{
    if (sender == c.PanelTopLogin || (sender == c.ImageTopLogin && c.PanelLogin->isHidden())) {
        SetPage(1);
    } else if (sender == c.PanelTopClasses || (sender == c.ImageTopClasses && c.PanelClasses->isHidden())) {
        SetPage(2);
    } else if (sender == c.PanelTopRDP || sender == c.ImageTopRDP ||
               (sender == c.LabelTopRDPName && c.PanelRDP->isHidden())) {
        SetPage(3);
    } else if (sender == c.ImageTopUserMenu) {
        c.PopupMenuMain->popup(MainMenuPosition());
    }
}

QPoint TMainPages::MainMenuPosition() const
{
    const QPoint left = w.mapToGlobal(QPoint(c.PanelTopMenu->width() - 170, c.PanelTopMenu->height()));
    const QPoint down = w.mapToGlobal(QPoint(w.width(), c.PanelTopMenu->height()));
    return QPoint(left.x(), down.y());
}
