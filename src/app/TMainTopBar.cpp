#include "app/TMainTopBar.h"

#include "app/TImage.h"
#include "app/TMainComponents.h"
#include "app/TMessagesPanel.h"
#include "app/TPanel.h"
#include "app/TWindowFonts.h"
#include "resources/TPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Hover(60, 60, 60);

TPanel *BarPanel(const char *name, QWidget *parent)
{
    auto *panel = new TPanel(QLatin1String(name), parent);
    panel->SetColor(Black);
    panel->SetFontColor(White);
    return panel;
}

TImage *BarIcon(const char *name, const char *icon, QWidget *parent)
{
    auto *image = new TImage(QLatin1String(name), parent);
    image->SetPicture(TPictures::IconPixmap(QLatin1String(icon), 18));
    image->SetStretch(false);
    image->setFixedSize(TMainTopBar::IconBox, TMainTopBar::MenuHeight);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

QLabel *BarLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, White);
    label->setPalette(palette);
    return label;
}

QHBoxLayout *Row(QWidget *owner, int left = 0, int right = 0)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(0);
    return layout;
}

// A page button: its caption at the left, its icon at the right end.
TPanel *PageButton(const char *name, const QString &caption, TImage *icon, QWidget *parent)
{
    TPanel *panel = BarPanel(name, parent);
    panel->SetHoverColor(Hover);
    panel->SetCaption(caption);
    panel->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter, 12, TMainTopBar::IconBox);
    panel->SetAutoWidth(12 + TMainTopBar::IconBox + 4);
    panel->setCursor(Qt::PointingHandCursor);
    icon->setParent(panel);
    QHBoxLayout *layout = Row(panel, 0, 4);
    layout->addStretch(1);
    layout->addWidget(icon);
    return panel;
}

} // namespace

void TMainTopBar::Build(TMainComponents &c, QWidget *window)
{
    c.PanelTop = new TPanel(QStringLiteral("PanelTop"), window);
    c.PanelTop->SetColor(Black);
    c.PanelTopMenu = BarPanel("PanelTopMenu", c.PanelTop);
    c.PanelTopMenu->setFixedHeight(MenuHeight);

    c.PanelTopQuenvarCloud = BarPanel("PanelTopQuenvarCloud", c.PanelTopMenu);
    c.LabelTopQuenvarCloud =
        BarLabel("LabelTopQuenvarCloud", QStringLiteral("Quenvar University Cloud"), c.PanelTopQuenvarCloud);
    c.LabelTopQuenvarCloud->setFont(ArialPixels(21, true));
    Row(c.PanelTopQuenvarCloud, 10, 0)->addWidget(c.LabelTopQuenvarCloud);
    // Designed 240 wide; wider where the title needs it, so it is never cut.
    c.PanelTopQuenvarCloud->setFixedWidth(std::max(240, c.LabelTopQuenvarCloud->sizeHint().width() + 20));

    c.ImageTopLogin = BarIcon("ImageTopLogin", "login", nullptr);
    c.PanelTopLogin = PageButton("PanelTopLogin", QStringLiteral("Login    "), c.ImageTopLogin, c.PanelTopMenu);
    c.ImageTopClasses = BarIcon("ImageTopClasses", "home", nullptr);
    c.PanelTopClasses = PageButton("PanelTopClasses", QStringLiteral("Home    "), c.ImageTopClasses, c.PanelTopMenu);
    c.PanelTopClasses->setToolTip(QStringLiteral("Upcoming Classes"));

    c.PanelTopUser = BarPanel("PanelTopUser", c.PanelTopMenu);

    // The session panel: what is connected, full screen, disconnect.
    c.PanelTopRDP = BarPanel("PanelTopRDP", c.PanelTopUser);
    c.PanelTopRDP->setFixedWidth(160);
    c.PanelTopRDP->setCursor(Qt::PointingHandCursor);
    c.PanelTopRDP->SetHoverColor(Hover);
    c.ImageTopRDP = BarIcon("ImageTopRDP", "connect", c.PanelTopRDP);
    c.LabelTopRDPName = BarLabel("LabelTopRDPName", QStringLiteral("System"), c.PanelTopRDP);
    c.ImageTopRDPFullScreen = BarIcon("ImageTopRDPFullScreen", "fullscreen", c.PanelTopRDP);
    c.ImageTopRDPFullScreen->setToolTip(QStringLiteral("Full Screen"));
    c.ImageTopRDPDisconnect = BarIcon("ImageTopRDPDisconnect", "disconnect", c.PanelTopRDP);
    c.ImageTopRDPDisconnect->setToolTip(QStringLiteral("Disconnect from Cloud System"));
    QHBoxLayout *rdp = Row(c.PanelTopRDP);
    rdp->addWidget(c.ImageTopRDP);
    rdp->addWidget(c.LabelTopRDPName, 1);
    rdp->addWidget(c.ImageTopRDPFullScreen);
    rdp->addWidget(c.ImageTopRDPDisconnect);

    // The user panel: icon, name, roles (never shown) and the log-off icon.
    c.PanelTopUserName = BarPanel("PanelTopUserName", c.PanelTopUser);
    c.ImageTopUserName = BarIcon("ImageTopUserName", "user", c.PanelTopUserName);
    c.ImageTopUserName->setCursor(Qt::ArrowCursor);
    c.LabelTopUserName = BarLabel("LabelTopUserName", QStringLiteral("User"), c.PanelTopUserName);
    c.LabelTopUserName->setToolTip(QStringLiteral("Current User"));
    c.PanelTopUserRoles = BarPanel("PanelTopUserRoles", c.PanelTopUserName);
    c.ImageTopUserRoles = BarIcon("ImageTopUserRoles", "roles", c.PanelTopUserRoles);
    c.ImageTopUserRoles->hide();
    c.LabelTopUserRoles = BarLabel("LabelTopUserRoles", QStringLiteral("Roles"), c.PanelTopUserRoles);
    c.LabelTopUserRoles->hide();
    c.ImageTopLogOut = BarIcon("ImageTopLogOut", "logout", c.PanelTopUserRoles);
    c.ImageTopLogOut->setToolTip(QStringLiteral("Logoff"));
    QHBoxLayout *roles = Row(c.PanelTopUserRoles, 0, 0);
    roles->addWidget(c.ImageTopUserRoles);
    roles->addWidget(c.LabelTopUserRoles);
    roles->addStretch(1);
    roles->addWidget(c.ImageTopLogOut);
    QHBoxLayout *user = Row(c.PanelTopUserName, 0, 0);
    user->addWidget(c.ImageTopUserName);
    user->addWidget(c.LabelTopUserName);
    user->addStretch(1);
    user->addWidget(c.PanelTopUserRoles);

    QHBoxLayout *userRow = Row(c.PanelTopUser);
    userRow->addWidget(c.PanelTopRDP);
    userRow->addStretch(1);
    userRow->addWidget(c.PanelTopUserName);

    c.ImageTopUserMenu = BarIcon("ImageTopUserMenu", "menu", c.PanelTopMenu);
    c.ImageTopUserMenu->setToolTip(QStringLiteral("Show Menu"));

    QHBoxLayout *menu = Row(c.PanelTopMenu, 0, 6);
    menu->addWidget(c.PanelTopQuenvarCloud);
    menu->addWidget(c.PanelTopLogin);
    menu->addWidget(c.PanelTopClasses);
    menu->addWidget(c.PanelTopUser, 1);
    menu->addWidget(c.ImageTopUserMenu);

    c.PanelMessages = new TMessagesPanel(c.PanelTop);
    auto *top = new QVBoxLayout(c.PanelTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(c.PanelTopMenu);
    top->addWidget(c.PanelMessages, 1);
    c.PanelTop->setFixedHeight(MenuHeight);
}
