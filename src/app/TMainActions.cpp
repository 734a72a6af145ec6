#include "app/TMainActions.h"

#include "app/TMainComponents.h"
#include "app/TMenuStyle.h"
#include "app/TWindowFonts.h"
#include "resources/TPictures.h"

#include <QAction>
#include <QMenu>

namespace {

QAction *NewAction(QWidget *window, const TMainComponents &c, const char *name, const QString &caption, int image)
{
    auto *action = new QAction(caption, window);
    action->setObjectName(QLatin1String(name));
    if (image >= 0 && image < c.ImageListActions->size())
        action->setIcon(c.ImageListActions->at(image));
    return action;
}

// A menu item bound to an action: it shows the action's caption, image, tick and visibility and runs it.
// An item given its own caption keeps it (property "OwnCaption").
QAction *NewItem(QMenu *menu, const char *name, QAction *action)
{
    auto *item = new QAction(action->text(), menu);
    item->setObjectName(QLatin1String(name));
    item->setIcon(action->icon());
    item->setCheckable(action->isCheckable());
    item->setChecked(action->isChecked());
    item->setVisible(action->isVisible());
    QObject::connect(action, &QAction::changed, item, [item, action] {
        if (!item->property("OwnCaption").toBool())
            item->setText(action->text());
        item->setIcon(action->icon());
        item->setChecked(action->isChecked());
        item->setVisible(action->isVisible());
    });
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    menu->addAction(item);
    return item;
}

QAction *NewSeparator(QMenu *menu, const char *name = nullptr)
{
    QAction *separator = menu->addSeparator();
    if (name)
        separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

const char *TMainActions::ImageName(int index)
{
    switch (index) {
    case 0:
        return "connect";
    case 3:
        return "disconnect";
    case 6:
        return "about";
    case 7:
        return "resize";
    case 8:
        return "login";
    case 9:
        return "help";
    case 10:
        return "continue";
    case 11:
        return "home";
    case 12:
        return "exit";
    case 14:
        return "logout";
    case 15:
        return "account";
    case 16:
        return "web";
    case 17:
        return "fullscreen";
    case 21:
        return "video";
    case 22:
        return "rdpapp";
    case 23:
        return "rdpappmulti";
    default:
        return nullptr;
    }
}

void TMainActions::Build(TMainComponents &c, QWidget *window)
{
    // c.ImageListActions is the window's list; filled here.
    c.ImageListActions->clear();
    for (int i = 0; i < 24; ++i) {
        const char *name = ImageName(i);
        c.ImageListActions->append(name ? TPictures::Icon(QLatin1String(name)) : QIcon());
    }

    c.ActionRDPDisconnect = NewAction(window, c, "ActionRDPDisconnect", QStringLiteral("Disconnect"), 3);
    c.ActionRDPResize = NewAction(window, c, "ActionRDPResize", QStringLiteral("Resize"), 7);
    c.ActionRDPResize->setVisible(false);
    c.ActionRDPConnect = NewAction(window, c, "ActionRDPConnect", QStringLiteral("Connect"), 0);
    c.ActionRDPConnect->setProperty("Tag", -1);
    c.ActionQuenuCloud = NewAction(window, c, "ActionQuenuCloud", QStringLiteral("Quenvar University Cloud Web"), 16);
    c.ActionQuenuGermany =
        NewAction(window, c, "ActionQuenuGermany", QStringLiteral("Quenvar University Control Germany"), 16);
    c.ActionQuenvarUniversity =
        NewAction(window, c, "ActionQuenvarUniversity", QStringLiteral("Quenvar University"), 16);
    c.ActionAbout = NewAction(window, c, "ActionAbout", QStringLiteral("About"), 6);
    c.ActionExit = NewAction(window, c, "ActionExit", QStringLiteral("&Exit"), 12);
    c.ActionFullScreen = NewAction(window, c, "ActionFullScreen", QStringLiteral("Full Screen"), 17);
    c.ActionLanguageEnglish = NewAction(window, c, "ActionLanguageEnglish", QStringLiteral("English"), -1);
    c.ActionLanguageEnglish->setCheckable(true);
    c.ActionLanguageEnglish->setChecked(true);
    c.ActionLanguageGerman = NewAction(window, c, "ActionLanguageGerman", QStringLiteral("Deutsch"), -1);
    c.ActionLanguageGerman->setCheckable(true);
    c.ActionLogin = NewAction(window, c, "ActionLogin", QStringLiteral("Continue"), 10);
    c.ActionLogoff = NewAction(window, c, "ActionLogoff", QStringLiteral("Logoff"), 14);
    c.ActionLearnova = NewAction(window, c, "ActionLearnova", QStringLiteral("Quenvar Learnova"), 16);
    c.ActionShowClasses = NewAction(window, c, "ActionShowClasses", QStringLiteral("Home"), 11);
    c.ActionShowLogin = NewAction(window, c, "ActionShowLogin", QStringLiteral("Login"), 8);
    c.ActionTrainerFeedback = NewAction(window, c, "ActionTrainerFeedback", QStringLiteral("Course Evaluation"), -1);
    c.ActionWebsite = NewAction(window, c, "ActionWebsite", QStringLiteral("Website"), 16);
    c.ActionHelp = NewAction(window, c, "ActionHelp", QStringLiteral("Help"), 9);
    c.ActionRestart = NewAction(window, c, "ActionRestart", QStringLiteral("Restart"), -1);
    c.ActionConnectViaRDP =
        NewAction(window, c, "ActionConnectViaRDP", QStringLiteral("Connect via Remote Desktop"), 0);
    c.ActionConnectMSTeams =
        NewAction(window, c, "ActionConnectMSTeams", QStringLiteral("Connect to Video Conference"), 21);
    c.ActionConnectWebbrowser =
        NewAction(window, c, "ActionConnectWebbrowser", QStringLiteral("Connect via Webbrowser"), 16);

    // The main menu, opened by the menu icon of the top bar.
    c.PopupMenuMain = new QMenu(window);
    c.PopupMenuMain->setObjectName(QStringLiteral("PopupMenuMain"));
    c.PopupLogoff = NewItem(c.PopupMenuMain, "PopupLogoff", c.ActionLogoff);
    c.PopupDisconnect = NewItem(c.PopupMenuMain, "PopupDisconnect", c.ActionRDPDisconnect);
    c.PopupFullScreen = NewItem(c.PopupMenuMain, "PopupFullScreen", c.ActionFullScreen);
    NewSeparator(c.PopupMenuMain);
    c.PopupWebSites = new QMenu(QStringLiteral("WWW"), c.PopupMenuMain);
    c.PopupWebSites->setObjectName(QStringLiteral("PopupWebSites"));
    c.PopupWebSites->setIcon(c.ImageListActions->at(16));
    c.PopupMenuMain->addMenu(c.PopupWebSites);
    c.PopupQuenvarUniversity = NewItem(c.PopupWebSites, "PopupQuenvarUniversity", c.ActionQuenvarUniversity);
    c.PopupQuenuyCloudWeb = NewItem(c.PopupWebSites, "PopupQuenuyCloudWeb", c.ActionQuenuCloud);
    c.PopupQuenuGermany = NewItem(c.PopupWebSites, "PopupQuenuGermany", c.ActionQuenuGermany);
    NewSeparator(c.PopupMenuMain);
    c.PopupLearnova = NewItem(c.PopupMenuMain, "PopupLearnova", c.ActionLearnova);
    NewSeparator(c.PopupMenuMain);
    c.PopupHelp = NewItem(c.PopupMenuMain, "PopupHelp", c.ActionHelp);
    c.PopupLanguages = new QMenu(QStringLiteral("Language"), c.PopupMenuMain);
    c.PopupLanguages->setObjectName(QStringLiteral("PopupLanguages"));
    c.PopupMenuMain->addMenu(c.PopupLanguages);
    c.PopupLanguageEnglisch = NewItem(c.PopupLanguages, "PopupLanguageEnglisch", c.ActionLanguageEnglish);
    c.PopupLanguageDeutsch = NewItem(c.PopupLanguages, "PopupLanguageDeutsch", c.ActionLanguageGerman);
    c.PopupAbout = NewItem(c.PopupMenuMain, "PopupAbout", c.ActionAbout);
    c.PopupExit = NewItem(c.PopupMenuMain, "PopupExit", c.ActionExit);

    // The class menu: its fixed items; the account items are added each time it opens.
    c.PopupMenuClasses = new QMenu(window);
    c.PopupMenuClasses->setObjectName(QStringLiteral("PopupMenuClasses"));
    c.PopupConnect = NewItem(c.PopupMenuClasses, "PopupConnect", c.ActionRDPConnect);
    c.PopupConnect->setProperty("Tag", -1);
    c.PopupMenuClasses->setDefaultAction(c.PopupConnect);
    c.PopupMenuN1 = NewSeparator(c.PopupMenuClasses, "PopupMenuN1");
    c.PopupConnectAs = c.PopupMenuClasses->addAction(QStringLiteral("&Connect as..."));
    c.PopupConnectAs->setObjectName(QStringLiteral("PopupConnectAs"));
    c.PopupConnectAs->setEnabled(false);
    c.PopupConnectAs->setProperty("Tag", 1);
    c.PopupConnectAs->setProperty("Hint", QStringLiteral("Nix"));
    c.PopupMenuN2 = NewSeparator(c.PopupMenuClasses, "PopupMenuN2");
    c.PopupMenuN2->setVisible(false);
    c.PopupConnectMSTeams = NewItem(c.PopupMenuClasses, "PopupConnectMSTeams", c.ActionConnectMSTeams);
    c.PopupConnectViaRDP = new QMenu(QStringLiteral("Connect via Remote Desktop App"), c.PopupMenuClasses);
    c.PopupConnectViaRDP->setObjectName(QStringLiteral("PopupConnectViaRDP"));
    c.PopupConnectViaRDP->menuAction()->setProperty("Tag", 1);
    c.PopupConnectViaRDP->menuAction()->setProperty("Hint", QStringLiteral("Nix"));
    c.PopupMenuClasses->addMenu(c.PopupConnectViaRDP);
    c.PopupConnectViaRDP->menuAction()->setVisible(false);
    c.PopupConnectWebbrowser = NewItem(c.PopupMenuClasses, "PopupConnectWebbrowser", c.ActionConnectWebbrowser);

    for (QMenu *menu : {c.PopupMenuMain, c.PopupMenuClasses})
        menu->setFont(ArialPixels(13));
}

void TMainActions::SetMenuLook(TMainComponents &c, const QString &fontFamily, QObject *owner)
{
    // The items are painted by the window (white, the light 3-D colour under the pointer, grey when disabled);
    // the language submenu keeps the standard look.
    auto *style = new TMenuStyle(fontFamily, owner);
    for (QMenu *menu : {c.PopupMenuMain, c.PopupWebSites, c.PopupMenuClasses, c.PopupConnectViaRDP})
        menu->setStyle(style);
}
