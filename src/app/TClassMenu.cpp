#include "app/TClassMenu.h"

#include "app/TClassListWidget.h"
#include "app/TQuenuCloudMain.h"
#include "app/TScreenCount.h"
#include "core/SettingsStore.h"
#include "dialogs/TDialogStudents.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "platform/TShell.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>

#include <exception>

Q_LOGGING_CATEGORY(lcClassMenu, "quenvar.app.classmenu")

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

bool IsFixedItem(const TMainComponents &c, QAction *action)
{
    return action == c.PopupMenuN2 || action == c.PopupConnectMSTeams || action == c.PopupConnectViaRDP->menuAction() ||
           action == c.PopupConnectWebbrowser;
}

// An account name as a menu caption: every "&" shown as it is, not taken for a mnemonic.
QString Caption(const QString &name)
{
    return QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

TClassMenu::TClassMenu(TQuenuCloudMain &window)
    : QObject(&window)
    , fWindow(window)
{
    TMainComponents &c = fWindow.Components;
    fViewport = c.ListBoxClasses->viewport();
    fViewport->installEventFilter(this);
    connect(c.PopupMenuClasses, &QMenu::aboutToShow, this, &TClassMenu::PopupMenuClassesPopup);
}

bool TClassMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fViewport) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            ListBoxClassesMouseUp(mouse->button(), mouse->position().toPoint());
        } else if (event->type() == QEvent::ContextMenu) {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            return ListBoxClassesContextPopup(request->pos(), request->reason() == QContextMenuEvent::Mouse);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TClassMenu::Select(int row)
{
    // Selecting must not scroll a card that is partly out of view: the menu opens under the button where the
    // user clicked it.
    TClassListWidget *list = fWindow.Components.ListBoxClasses;
    const bool autoScroll = list->hasAutoScroll();
    list->setAutoScroll(false);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->setAutoScroll(autoScroll);
}

void TClassMenu::ListBoxClassesMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    TClassListWidget *list = fWindow.Components.ListBoxClasses;
    QListWidgetItem *item = list->itemAt(pos);
    if (!item)
        return;
    const int row = list->row(item);
    tQuenuClass *record = list->Object(row);
    if (!record)
        return;
    if (record->Button1Rect().Contains(pos)) {
        Select(row);
        OpenMenuUnderButton(record);
    } else if (record->Button2Rect().Contains(pos) && button == Qt::LeftButton && record->IsTrainer()) {
        Select(row);
        ShowStudents(record);
    } else if (record->Button3Rect().Contains(pos) && button == Qt::LeftButton) {
        OpenFeedback(record);
    }
}

bool TClassMenu::ListBoxClassesContextPopup(const QPoint &pos, bool byMouse)
{
    // A right click is answered by the button release (rule of the connect button); here only the keyboard's
    // request can open the menu, and only over the selected card's connect button.
    if (!byMouse) {
        tQuenuClass *record = fWindow.SelectedClass();
        if (record && record->Button1Rect().Contains(pos))
            OpenMenuUnderButton(record);
    }
    return true;
}

void TClassMenu::OpenMenuUnderButton(tQuenuClass *record)
{
    const TButtonRect button = record->Button1Rect();
    const QPoint corner =
        fWindow.Components.ListBoxClasses->viewport()->mapToGlobal(QPoint(button.Left, button.Bottom));
    fWindow.Components.PopupMenuClasses->popup(corner);
}

void TClassMenu::ShowStudents(tQuenuClass *record)
{
    TDialogStudents dialog(&fWindow);
    dialog.QuenuClass = record;
    TModalRunner::Exec(&dialog);
}

QString TClassMenu::FeedbackAddress(const QString &cloudUrl, const QString &code)
{
    const QUrl cloud(cloudUrl.trimmed());
    if (!cloud.isValid() || cloud.host().isEmpty())
        return QString();
    QUrl page;
    page.setScheme(cloud.scheme());
    page.setHost(cloud.host());
    page.setPort(cloud.port());
    page.setPath(QStringLiteral("/feedback"));
    // The code is data: every character that could end or extend the query is encoded.
    if (!code.isEmpty())
        page.setQuery(QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(code)), QUrl::StrictMode);
    return page.toString(QUrl::FullyEncoded);
}

void TClassMenu::OpenFeedback(tQuenuClass *record)
{
    try {
        const int feedback = record->GetSettingValueAsInteger(QStringLiteral("Feedback"), 1);
        if (feedback == 1) {
            const QString cloudUrl = fWindow.IniFile->ReadString(Key, QStringLiteral("CloudUrl"),
                                                                 QLatin1String(QuenvarConstants::ServiceBaseAddress) +
                                                                     QLatin1String("/api/public/cloudapp"));
            const QString address = FeedbackAddress(cloudUrl, record->ValueAsString(QStringLiteral("FeedbackCode")));
            if (address.isEmpty()) {
                fWindow.AddLogLine(
                    QStringLiteral(" ") +
                    tr("The feedback page cannot be opened: the service address \"%1\" has no host.").arg(cloudUrl));
                return;
            }
            if (!TShell::Instance().Open(address))
                fWindow.AddLogLine(QStringLiteral(" ") +
                                   tr("The feedback page \"%1\" could not be opened.").arg(address));
        } else if (feedback == 2) {
            Q_EMIT fWindow.CourseEvaluationRequested(record);
        }
    } catch (const std::exception &e) {
        fWindow.AddLogLine(QStringLiteral(" Exception: ") + QString::fromLocal8Bit(e.what()));
    }
}

bool TClassMenu::AccountVisible(const QString &userName, const QString &logonName, const QString &loginUser,
                                const QString &topBarUser, bool hasSystem)
{
    const QString name = userName.toLower();
    const QString domain = QString::fromLatin1(QuenvarConstants::ServiceDomain).toLower();
    const QString firstLabel = domain.section(QLatin1Char('.'), 0, 0);
    const bool service =
        name.indexOf(QLatin1Char('@') + domain, 1) >= 1 || name.startsWith(firstLabel + QLatin1Char('\\'));
    const QString login = loginUser.trimmed();
    if (service)
        return hasSystem && name.compare(login, Qt::CaseInsensitive) == 0;
    const QString logon = logonName.toLower();
    return logon.isEmpty() || logon.compare(login, Qt::CaseInsensitive) == 0 ||
           logon.compare(topBarUser.trimmed(), Qt::CaseInsensitive) == 0;
}

QList<QAction *> TClassMenu::AccountItems() const
{
    const TMainComponents &c = fWindow.Components;
    QList<QAction *> items;
    const QList<QAction *> actions = c.PopupMenuClasses->actions();
    for (qsizetype i = 3; i < actions.size(); ++i) {
        if (!IsFixedItem(c, actions.at(i)))
            items.append(actions.at(i));
    }
    return items;
}

void TClassMenu::PopupMenuClassesPopup()
{
    TMainComponents &c = fWindow.Components;
    // The account items and submenu entries of the last opening go first.
    for (QAction *item : AccountItems()) {
        c.PopupMenuClasses->removeAction(item);
        delete item;
    }
    for (QAction *entry : c.PopupConnectViaRDP->actions()) {
        c.PopupConnectViaRDP->removeAction(entry);
        delete entry;
    }
    tQuenuClass *record = fWindow.SelectedClass();
    if (!record)
        return;
    try {
        const bool hasSystem = record->RDPServer().toUpper() != QLatin1String("NOSYSTEM");
        const bool hasAccounts = !record->SystemUsers().isEmpty();
        c.PopupConnect->setVisible(hasSystem);
        c.PopupConnect->setEnabled(hasSystem && (!record->DenyConnectOnly() || record->AlwaysConnect()));
        c.PopupConnectAs->setVisible(hasAccounts && hasSystem);
        c.PopupMenuN2->setVisible(false);
        c.PopupConnectViaRDP->menuAction()->setVisible(false);
        BuildAccountItems(record, hasSystem);

        c.PopupConnectMSTeams->setVisible(!record->ValueAsString(QStringLiteral("MSTeams")).isEmpty());
        if (hasAccounts) {
            const bool app = hasSystem && (record->ValueAsBool(QStringLiteral("RdpDownloadAllowed")) ||
                                           (fWindow.ConnectErrorDisplayed && !c.PopupConnectViaRDP->isEmpty()));
            c.PopupConnectViaRDP->menuAction()->setVisible(app);
            c.PopupMenuN2->setVisible(hasSystem && (c.PopupConnectMSTeams->isVisible() || app));
        }
    } catch (const std::exception &e) {
        fWindow.AddLogLine(QStringLiteral(" Exception: ") + QString::fromLocal8Bit(e.what()));
    }
}

void TClassMenu::BuildAccountItems(tQuenuClass *record, bool hasSystem)
{
    TMainComponents &c = fWindow.Components;
    const QList<QIcon> &images = *c.ImageListActions;
    const QString loginUser = c.LoginUser->text();
    const QString topBarUser = c.LabelTopUserName->text();
    const bool enableAll = record->GetSettingValueAsBool(QStringLiteral("ClassEnableAllLogins"), false);
    const bool disableAll = record->GetSettingValueAsBool(QStringLiteral("ClassDisableAllLogins"), false);
    const bool twoScreens = TScreenCount::MonitorCount() > 1;
    const QStringList &users = record->SystemUsers();
    for (int i = 0; i < users.size(); ++i) {
        auto *item = new QAction(Caption(users.at(i)), c.PopupMenuClasses);
        item->setProperty("Tag", i);
        item->setProperty("ImageIndex", AccountImage);
        item->setIcon(images.value(AccountImage));
        connect(item, &QAction::triggered, &fWindow, [this, item] { fWindow.ActionRDPConnectExecute(item); });

        bool visible = AccountVisible(users.at(i), record->SystemLogins().value(record->SystemUserPosition(i)),
                                      loginUser, topBarUser, hasSystem);
        if (enableAll)
            visible = hasSystem;
        if (disableAll)
            visible = false;
        item->setVisible(visible);
        c.PopupMenuClasses->insertAction(c.PopupMenuN2, item);
        if (!visible)
            continue;
        for (const int image : {RdpAppImage, RdpAppAllMonitorsImage}) {
            if (image == RdpAppAllMonitorsImage && !twoScreens)
                break;
            auto *entry = new QAction(Caption(users.at(i)), c.PopupConnectViaRDP);
            entry->setProperty("Tag", i);
            entry->setProperty("ImageIndex", image);
            entry->setIcon(images.value(image));
            entry->setVisible(hasSystem);
            connect(entry, &QAction::triggered, &fWindow, [this, entry] { fWindow.ActionConnectViaRDPExecute(entry); });
            c.PopupConnectViaRDP->addAction(entry);
        }
    }
}
