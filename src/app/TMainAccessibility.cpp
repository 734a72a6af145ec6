#include "app/TMainAccessibility.h"

#include "app/TImage.h"
#include "app/TMainComponents.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"

#include <QLabel>
#include <QLineEdit>

void TMainAccessibility::Apply(TMainComponents &c)
{
    // One tab stop per thing to do: an icon that does what its panel does is reached through the panel, and the
    // user panels and the login background, whose clicks do nothing, are not reached at all.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{c.ImageTopLogin, c.ImageTopClasses, c.ImageTopRDP, c.ImageLoginContinue,
                                          c.ImageBottomAbout, c.PanelTopUser, c.PanelTopUserName, c.ImageTopUserName,
                                          c.PanelTopUserRoles, c.ImageTopUserRoles, c.ImageLogin})
        widget->setFocusPolicy(Qt::NoFocus);

    c.PanelTopLogin->setAccessibleDescription(tr("Shows the login page"));
    c.PanelTopRDP->setAccessibleName(tr("Remote Session"));
    c.PanelTopRDP->setAccessibleDescription(tr("Shows the connected system"));
    c.ImageTopUserMenu->setAccessibleName(tr("Show Menu"));
    c.ImageWebSiteLink->setAccessibleName(tr("Course Catalogue and More"));
    c.ImageWebSiteLink->setAccessibleDescription(tr("Opens the course catalogue in the web browser"));
    c.PanelTestConnection->setAccessibleDescription(tr("Tests the connection to the Quenvar University Cloud"));
    c.PanelTrainerConnect->setAccessibleDescription(tr("Connects to the system chosen in the list"));
    c.PanelTrainerFeedback->setAccessibleDescription(tr("Shows the course evaluations"));
    // The status picture's hint is the status text; a click opens the about box.
    c.ImageCloudStatus->setAccessibleName(tr("Service Status"));

    c.LabelLoginUser->setBuddy(c.LoginUser);
    c.LabelLoginPassword->setBuddy(c.LoginPassword);
    c.LoginSave->setAccessibleName(c.LabelLogin5->text());
}
