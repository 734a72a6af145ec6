/*
 * Carries out the three other ways to join the class the window has selected: starting the
 * stand-alone remote desktop app through the TConnectRDP dialog, opening the class's video
 * conference link and opening the service's web join page. Everything it needs comes in through
 * the TContext callbacks, and each one is checked for being set before it is called. The remote
 * desktop path builds a TRemoteDesktopAppCommand from the record, validates it and hands the
 * program, arguments and credentials to one dialog that is made on first use. The two web paths go
 * through OpenWebAddress, which passes only absolute http or https addresses to the shell. Each
 * refusal goes both to the logging category and to the event log.
 */
#include "session/TOtherJoin.h"

#include "core/TEventLog.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "platform/TShell.h"
#include "session/TConnectRDP.h"
#include "session/TRemoteDesktopAppCommand.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QUrl>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcOtherJoin, "quenvar.session.otherjoin")

TOtherJoin::TOtherJoin(TContext context, QObject *parent)
    : QObject(parent)
    , fContext(std::move(context))
{}

// QPointer turns null once the dialog is gone, so a dialog already freed by its parent is not
// deleted a second time here.
TOtherJoin::~TOtherJoin()
{
    // Without a dialog parent (tests) nobody else frees the dialog.
    if (fConnectRDP && !fConnectRDP->parent())
        delete fConnectRDP.data();
}

TConnectRDP *TOtherJoin::ConnectRDP()
{
    // The dialog is made on the first call and reused after that. Its Log forwards to the
    // context's event log, which is checked on every call because it may be unset.
    if (!fConnectRDP) {
        fConnectRDP = new TConnectRDP(fContext.DialogParent);
        fConnectRDP->Log = [this](const QString &text) {
            if (fContext.Log)
                fContext.Log->AddLogLine(text);
        };
    }
    return fConnectRDP;
}

bool TOtherJoin::IsWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void TOtherJoin::Refuse(const QString &text)
{
    qCWarning(lcOtherJoin) << text;
    if (fContext.Log)
        fContext.Log->AddLogLine(QStringLiteral(" ") + text);
}

void TOtherJoin::ActionConnectViaRDPExecute(QObject *sender)
{
    // With no selection callback or no selected class there is nothing to join, and the action
    // does nothing.
    tQuenuClass *record = fContext.SelectedClass ? fContext.SelectedClass() : nullptr;
    if (!record)
        return;
    TRemoteDesktopAppCommand command;
    // Without a menu entry that names an account, both credential fields in the dialog show this
    // text instead of an account.
    QString remoteUser = QStringLiteral("<Please contact your trainer>");
    QString remotePassword = remoteUser;
    // Record lookups may throw. Any exception stops the action with a log line and no dialog.
    try {
        // Index -1 gives the class's port without a specific account. A menu entry's account
        // replaces it below.
        command.Port = record->RDPPortByUserIndex(-1);
        // Only a QAction that carries a "Tag" property counts as an account entry. A toolbar
        // button or a null sender leaves tag at -1.
        const bool menuEntry = qobject_cast<QAction *>(sender) && sender->property("Tag").isValid();
        const int tag = menuEntry ? sender->property("Tag").toInt() : -1;
        // A negative tag is also treated as no account. An entry whose ImageIndex equals
        // AllMonitorsImage (23) adds "/multimon".
        if (tag >= 0) {
            command.Port = record->RDPPortByUserIndex(tag);
            remoteUser = record->RDPSystemUser(tag);
            remotePassword = record->RDPSystemPassword(tag);
            command.AllMonitors = sender->property("ImageIndex").toInt() == AllMonitorsImage;
        }
        command.Server = record->RDPServer();
        command.Gateway = record->RDPGateway();
    } catch (const std::exception &e) {
        Refuse(tr("The remote desktop app was not started: %1").arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    // A server or gateway that is not a plain host name stops the action here. The reason goes to
    // the log and is also shown in a warning box.
    const QString invalid = command.Validate();
    if (!invalid.isEmpty()) {
        const QString text = tr("The remote desktop app was not started. %1").arg(invalid);
        Refuse(text);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::Ok,
                        fContext.DialogParent);
        box.setObjectName(QStringLiteral("InvalidHostMessage"));
        TModalRunner::Exec(&box);
        return;
    }

    TConnectRDP *dialog = ConnectRDP();
    // Without a RemoteDesktopApp callback the program stays empty, and the dialog is still filled
    // and shown.
    dialog->Program = fContext.RemoteDesktopApp ? fContext.RemoteDesktopApp() : QString();
    dialog->Arguments = command.Arguments();
    dialog->Command = command.Text();
    // Gateway and server are taken from the validated command, so the dialog shows the same names
    // the app receives.
    dialog->Fill(command.Gateway, command.Server, fContext.LoginUser ? fContext.LoginUser() : QString(),
                 fContext.LoginPassword ? fContext.LoginPassword() : QString(), remoteUser, remotePassword);
    qCDebug(lcOtherJoin) << "remote desktop app" << dialog->Program << dialog->Command;
    // Only the Help result calls back into the window, and it passes on the original sender.
    if (dialog->Execute() == TConnectRDP::ResultHelp && fContext.Help)
        fContext.Help(sender);
}

void TOtherJoin::OpenWebAddress(const QString &address, const QString &refused)
{
    // Only web addresses: the service's text must not open a local file or start a program.
    if (!IsWebAddress(address)) {
        // refused should hold "%1", which receives the address untrimmed, as the caller gave it.
        Refuse(refused.arg(address));
        return;
    }
    // The trimmed text is opened, which is the same text IsWebAddress checked. A failed open is
    // logged but not shown to the user.
    if (!TShell::Instance().Open(address.trimmed()))
        Refuse(tr("The address \"%1\" could not be opened.").arg(address));
}

void TOtherJoin::ActionConnectMSTeamsExecute()
{
    tQuenuClass *record = fContext.SelectedClass ? fContext.SelectedClass() : nullptr;
    if (!record)
        return;
    // The class's "MSTeams" field holds the link. An empty field fails IsWebAddress and is logged
    // as refused.
    OpenWebAddress(record->ValueAsString(QStringLiteral("MSTeams")),
                   tr("The video conference link \"%1\" is no web address and was not opened."));
}

void TOtherJoin::ActionConnectWebbrowserExecute()
{
    // The record is only checked for being selected. The address itself comes from the context,
    // not from the record.
    tQuenuClass *record = fContext.SelectedClass ? fContext.SelectedClass() : nullptr;
    if (!record)
        return;
    OpenWebAddress(fContext.WebbrowserUrl ? fContext.WebbrowserUrl() : QString(),
                   tr("The web join address \"%1\" is no web address and was not opened."));
}
