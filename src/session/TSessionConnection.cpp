/*
 * Works out the connection values for one request according to its kind. A repeat copies them from
 * the control, the test uses fixed values, a trainer request reads the trainers' panel, and the
 * three class kinds read the selected class record. Resolve writes only the fields each kind sets,
 * so the caller's defaults for authentication level and usage method stay wherever a kind leaves
 * them. WithoutRemark strips a parenthesised remark from a user name.
 */
#include "session/TSessionConnection.h"

#include "core/TLanguage.h"
#include "core/TextRules.h"
#include "core/UserNames.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "rdp/TRemoteDesktopControl.h"
#include "session/TSessionRequest.h"
#include "session/TSessionView.h"

QString TSessionConnection::WithoutRemark(const QString &user)
{
    // Only the first "(" and the first ")" after it count. Without a closing parenthesis the name
    // comes back unchanged. Otherwise the text on both sides of the remark is joined and passed
    // through TrimText.
    const qsizetype open = user.indexOf(QLatin1Char('('));
    if (open < 0)
        return user;
    const qsizetype close = user.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0)
        return user;
    return TrimText(user.left(open) + user.mid(close + 1));
}

void TSessionConnection::Resolve(const TSessionRequest &request, const tQuenuClass *record, const TSessionView &view,
                                 const TRemoteDesktopControl *control, const QString &systemUser,
                                 const QString &systemPassword, TSessionConnection &connection, QString &title,
                                 QString *note)
{
    using K = TSessionRequest::TKind;
    switch (request.Kind()) {
    case K::Repeat:
        // A repeat takes the values the control still holds from the last connection, together
        // with the account the caller kept from it. Connect returns earlier when there is no
        // control.
        connection.UsageMethod = control->TransportSettings().GatewayUsageMethod;
        connection.Port = control->AdvancedSettings().RDPPort;
        connection.AuthenticationLevel = control->AdvancedSettings().AuthenticationLevel;
        connection.Server = control->Server();
        connection.User = systemUser;
        connection.Password = systemPassword;
        break;
    case K::Test:
        connection.Port = TestPort;
        connection.AuthenticationLevel = TestAuthenticationLevel;
        connection.Server = QString::fromLatin1(QuenvarConstants::ConnectionTestHost);
        connection.User = QStringLiteral("CloudTestUser");
        connection.Password = QStringLiteral("SampleDesk.Probe@QVXZ1");
        title = TLanguage::Pick(QStringLiteral("Test Connection"), QStringLiteral("Verbindungstest"));
        break;
    case K::Trainer:
        ResolveTrainer(view, connection, note);
        break;
    case K::ClassDefaultAccount:
    case K::ClassAccount:
    case K::ClassWithoutAccount:
        // The class setting overrides the level from the settings, which is passed in as the
        // default.
        connection.AuthenticationLevel =
            record->GetSettingValueAsInteger(QStringLiteral("RDPAuthenticationLevel"), connection.AuthenticationLevel);
        connection.Server = record->RDPServer();
        // This is the port for no account (-1). The account kind replaces it with that account's
        // port.
        connection.Port = record->RDPPortByUserIndex(-1);
        title = record->ValueAsString(QStringLiteral("Code"));
        // ClassWithoutAccount leaves User and Password empty, so no account is set on the control.
        if (request.Kind() == K::ClassDefaultAccount) {
            connection.User = record->ValueAsString(QStringLiteral("DefaultRemoteUsername"));
            connection.Password = record->ValueAsString(QStringLiteral("DefaultRemoteUserPassword"));
        } else if (request.Kind() == K::ClassAccount) {
            const int n = request.Account();
            connection.User = record->RDPSystemUser(n);
            connection.Password = record->RDPSystemPassword(n);
            connection.Port = record->RDPPortByUserIndex(n);
            // If the class has no password for the account and the account name equals the typed
            // login name (ignoring case), the typed login password is used instead.
            if (connection.Password.isEmpty() &&
                connection.User.compare(TrimText(view.LoginUserText()), Qt::CaseInsensitive) == 0)
                connection.Password = TrimText(view.LoginPasswordText());
        }
        break;
    }
}

void TSessionConnection::ResolveTrainer(const TSessionView &view, TSessionConnection &connection, QString *note)
{
    const TSessionView::TTrainerChoice choice = view.TrainerChoice();
    // Without gateway use the usage method becomes 0. With it, the settings value stays.
    if (!choice.UseGateway)
        connection.UsageMethod = 0;
    connection.AuthenticationLevel = choice.AuthenticationLevel;
    // This handles free text typed as "host" or "host:port". For example, "lab7:4000" gives server
    // "lab7" and port 4000, while "lab7:abc" or "lab7:70000" keep port 3389 and leave a note. At
    // most 100 characters after the colon are read, and no account is sent.
    if (!choice.ItemChosen) {
        const qsizetype colon = choice.Text.indexOf(QLatin1Char(':'));
        connection.Server = TrimText(colon < 0 ? choice.Text : choice.Text.left(colon));
        connection.Port = DefaultRdpPort;
        if (colon >= 0) {
            const QString portText = TrimText(choice.Text.mid(colon + 1, 100));
            bool ok = false;
            const int port = portText.toInt(&ok);
            if (ok && port >= 1 && port <= 65535) {
                connection.Port = port;
            } else {
                if (note)
                    *note = QStringLiteral("Port \"") + portText + QStringLiteral("\" is no port number, using ") +
                            QString::number(DefaultRdpPort);
            }
        }
        connection.User.clear();
        connection.Password.clear();
        return;
    }
    // A listed item carries its own port. A negative port marks an item that is joined without the
    // login account, so -3390 gives port 3390 and no user.
    connection.Port = choice.ItemPort;
    if (connection.Port < 0) {
        connection.Port = -connection.Port;
        connection.User.clear();
        connection.Password.clear();
    } else {
        // Otherwise the typed login, with the user domain added, becomes the remote account.
        connection.User = AddUserDomain(TrimText(view.LoginUserText()));
        connection.Password = TrimText(view.LoginPasswordText());
    }
    // The item's text is used as the server as it is, without TrimText.
    connection.Server = choice.Text;
}
