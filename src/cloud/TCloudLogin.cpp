#include "cloud/TCloudLogin.h"

#include "cloud/TClassFilter.h"
#include "cloud/TCloudHttpClient.h"
#include "cloud/TCloudHttpRequest.h"
#include "cloud/TLoginView.h"
#include "cloud/TStatusMonitor.h"
#include "cloud/TTlsTrust.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "core/TextRules.h"
#include "core/UserNames.h"
#include "core/VersionInfo.h"
#include "core/XmlShape.h"
#include "model/CommaText.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QAuthenticator>
#include <QDomElement>
#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcLogin, "quenvar.cloud.login")

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

class EInvalidAnswer : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text value of an element: its single text child, empty without children; anything else has none.
bool TextValue(const QDomElement &element, QString *text)
{
    const QDomNodeList children = element.childNodes();
    if (children.isEmpty()) {
        text->clear();
        return true;
    }
    if (children.size() == 1 && (children.at(0).isText() || children.at(0).isCDATASection())) {
        *text = children.at(0).nodeValue();
        return true;
    }
    return false;
}

QString RequiredText(const QDomElement &element)
{
    QString text;
    if (!TextValue(element, &text))
        throw EInvalidAnswer("element " + element.tagName().toStdString() + " has no text value");
    return text;
}

} // namespace

TCloudLogin::TCloudLogin(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, TLoginView *view,
                         QObject *parent)
    : QObject(parent)
    , OwnVersion(ProgramVersionString())
    , fSettings(settings)
    , fLog(log)
    , fStatus(status)
    , fView(view)
{}

TCloudLogin::~TCloudLogin() = default;

QString TCloudLogin::UserHash(const QString &userText)
{
    return Md5Hex(LowerAscii(StripUserDomain(TrimText(userText))), QStringLiteral("KWPZCloud"));
}

QString TCloudLogin::LoginAddress(const QString &userText) const
{
    const QString hash = UserHash(userText);
    const QString url = fSettings->ReadString(Key, QStringLiteral("CloudUrl"),
                                              QLatin1String(QuenvarConstants::ServiceBaseAddress) +
                                                  QLatin1String("/api/public/cloudapp"));
    return url + QLatin1String("?UserName=") + hash + QLatin1String("&Version=") + OwnVersion;
}

void TCloudLogin::ActionLoginExecute()
{
    if (!fView->LoginArmed())
        return;
    // A login runs its request in a local event loop; a timer firing meanwhile must not start a second one.
    if (fExecuting) {
        qCDebug(lcLogin) << "login already running";
        return;
    }
    fExecuting = true;
    QPointer<TCloudLogin> self(this);
    fView->SetBusy(true);
    fStatus->GatewayInternAvailable = false;
    fView->ProcessPendingEvents();
    if (!self)
        return;

    delete HTTPRequestCloud;
    delete HTTPClientCloud;
    int timeout = 5000;
    try {
        timeout = fSettings->ReadInteger(Key, QStringLiteral("ConnectionTimeout"), 5000);
    } catch (const ESettingsError &e) {
        qCWarning(lcLogin) << e.what();
    }
    HTTPClientCloud = new TCloudHttpClient(this);
    HTTPClientCloud->Accept = QStringLiteral("application/xml");
    HTTPClientCloud->AllowCookies = false;
    HTTPClientCloud->MaxRedirects = 5;
    HTTPClientCloud->ConnectionTimeout = HTTPClientCloud->ResponseTimeout = timeout;
    HTTPClientCloud->UserAgent = QStringLiteral("QuenvarUniversityCloudApp");
    HTTPClientCloud->SslConfiguration = TTlsTrust::Configuration(*fSettings);
    connect(HTTPClientCloud, &TCloudHttpClient::AuthEvent, this, &TCloudLogin::netHTTPClientCloudAuthEvent);
    connect(HTTPClientCloud, &TCloudHttpClient::CredentialsWithheld, this, [this](const QUrl &url) {
        fLog->AddLogLine(QStringLiteral(" Authentication requested by ") + url.toDisplayString() +
                         QStringLiteral(": no credentials given to another address than CloudUrl"));
    });
    connect(HTTPClientCloud, &TCloudHttpClient::InvalidCertificate, this,
            &TCloudLogin::netHTTPRequestCloudValidateServerCertificate);
    HTTPRequestCloud = new TCloudHttpRequest(HTTPClientCloud, this);
    HTTPRequestCloud->Method = QStringLiteral("GET");
    HTTPRequestCloud->ConnectionTimeout = HTTPRequestCloud->ResponseTimeout = timeout;
    connect(HTTPRequestCloud, &TCloudHttpRequest::RequestCompleted, this,
            &TCloudLogin::netHTTPRequestCloudRequestCompleted);
    connect(HTTPRequestCloud, &TCloudHttpRequest::RequestError, this, &TCloudLogin::netHTTPRequestCloudRequestError);
    fAuthRequests = 0;

    fView->SaveCredentials();
    try {
        HTTPRequestCloud->URL = LoginAddress(fView->LoginUserText());
        // Only the origin of "CloudUrl" gets the credentials, whatever a redirect leads to.
        HTTPClientCloud->CredentialOrigin = QUrl(HTTPRequestCloud->URL, QUrl::TolerantMode);
        fLog->AddLogLine(QStringLiteral(" Login with ") + UserHash(fView->LoginUserText()));
        QPointer<TCloudHttpRequest> request(HTTPRequestCloud);
        request->Execute();
        if (!self)
            return;
        fView->ProcessPendingEvents();
    } catch (const std::exception &e) {
        const QString message = QString::fromStdString(e.what());
        fView->ShowBottomStatus(TLanguage::Pick(QStringLiteral("Exception: "), QStringLiteral("Fehler: ")) + message);
        fLog->AddLogLine(QStringLiteral(" Exception: ") + message);
        // The busy cursor ends here; nothing else would reset it before the next status check.
        fView->SetBusy(false);
    }
    if (!self)
        return;
    fExecuting = false;
    fStatus->TimerStatus.start();
}

TCloudHttpClient *TCloudLogin::HTTPClient() const
{
    return HTTPClientCloud;
}

void TCloudLogin::netHTTPClientCloudAuthEvent(QNetworkReply *, QAuthenticator *authenticator)
{
    fLog->AddLogLine(QStringLiteral(" Authentication requested"));
    // Credentials the service refused once are not offered again: the answer then is the service's 401.
    if (++fAuthRequests > 1)
        return;
    authenticator->setUser(AddUserDomain(TrimText(fView->LoginUserText())));
    authenticator->setPassword(TrimText(fView->LoginPasswordText()));
}

void TCloudLogin::netHTTPRequestCloudValidateServerCertificate()
{
    // The certificate is refused; the request then fails with the TLS error, which the error event shows.
    fLog->AddLogLine(QStringLiteral(" Invalid certificate"));
}

void TCloudLogin::netHTTPRequestCloudRequestCompleted(const THttpResponse &response)
{
    fView->SetBusy(false);
    const QString content = response.ContentAsString();
    // A document too deep to parse quickly or with a document type is refused before anything changes.
    if (response.StatusCode == 200) {
        const QString refusal = AnswerRefusal(content);
        if (!refusal.isEmpty()) {
            fLog->AddLogLine(QStringLiteral(" Answer refused: ") + refusal);
            fView->ShowError(refusal);
            return;
        }
    }
    fView->FillTrainerSystems(QString());
    fStudents.clear();
    fTrainers.clear();
    fSchedulers.clear();
    fAdmins.clear();
    fView->SetUserRoles(QString());
    fLog->AddLogLine(QStringLiteral(" RequestCompleted: ") + (HTTPRequestCloud ? HTTPRequestCloud->URL : QString()));
    fLog->AddLogLine(QStringLiteral(" Status: ") + QString::number(response.StatusCode) + QLatin1Char('=') +
                     response.StatusText);
    fLog->AddLogLine(QStringLiteral(" MimeType: ") + response.MimeType + QStringLiteral(", Length: ") +
                     QString::number(response.ContentLength) + QStringLiteral(", Language: ") +
                     response.ContentLanguage + QStringLiteral(", LastModified: ") + response.LastModified +
                     QStringLiteral(", Encoding: ") + response.ContentEncoding + QStringLiteral(", CharSet: ") +
                     response.CharSet);
    fView->SetAnswerText(content);
    const bool failed = response.StatusCode != 200;
    fDuration = 0;
    if (!failed) {
        try {
            ProcessAnswer(content);
            fView->ShowMessages(fStudents, fTrainers, fSchedulers, fAdmins);
            const bool trainerPanel = fView->TrainerPanelShown();
            for (tQuenuClass *record : fView->Classes())
                record->SetAlwaysConnect(trainerPanel);
            if (fView->LogPanelShown())
                fView->ShowAnswerTree(XMLDocumentCloud);
            fView->SetLoggedOn(true);
            fView->SetPage(2);
        } catch (const std::exception &e) {
            qCWarning(lcLogin) << "invalid login answer:" << e.what();
            fView->ShowError(QStringLiteral("invalid Data received"));
        }
    }
    fView->UpdateTestPanel();
    fView->SetClassListVisible(!fView->Classes().isEmpty());
    if (failed) {
        fView->SetPage(1);
        fView->ShowError(QString::number(response.StatusCode) + QLatin1Char('=') + response.StatusText);
    }
}

QString TCloudLogin::AnswerRefusal(const QString &content)
{
    switch (CheckXmlShape(content)) {
    case TXmlShape::Acceptable:
        return QString();
    case TXmlShape::TooDeep:
        return tr("The service's answer was refused: it is nested deeper than %1 levels.").arg(MaxXmlDepth);
    case TXmlShape::HasDoctype:
        return tr("The service's answer was refused: it declares a document type.");
    }
    return QString();
}

void TCloudLogin::ProcessAnswer(const QString &content)
{
    // Callers outside the request path get the same protection as an answer of the service.
    if (const QString refusal = AnswerRefusal(content); !refusal.isEmpty())
        throw EInvalidAnswer(refusal.toStdString());
    if (fView->LoggedOn())
        fView->ClearClasses();
    QDomDocument document;
    QString error;
    int line = 0, column = 0;
    if (!document.setContent(content, true, &error, &line, &column))
        throw EInvalidAnswer(
            QStringLiteral("not well-formed XML: %1 at %2:%3").arg(error).arg(line).arg(column).toStdString());
    XMLDocumentCloud = document;
    const QDomElement root = XMLDocumentCloud.documentElement();
    if (root.localName() != QLatin1String("CloudAppDto") && root.tagName() != QLatin1String("CloudAppDto"))
        return;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        HandleChild(child);
}

void TCloudLogin::HandleChild(const QDomElement &child)
{
    const QString name = child.localName().isEmpty() ? child.tagName() : child.localName();
    QString text;
    if (name == QLatin1String("UserDisplayName")) {
        const QString display = RequiredText(child);
        fView->SetUserDisplayName(display);
        for (tQuenuClass *record : fView->Classes())
            record->SetAppUserName(display);
    } else if (name == QLatin1String("UserRoles")) {
        for (QDomElement role = child.firstChildElement(); !role.isNull(); role = role.nextSiblingElement()) {
            if (role.localName() != QLatin1String("CloudAppRoleDto"))
                continue;
            for (QDomElement roleName = role.firstChildElement(); !roleName.isNull();
                 roleName = roleName.nextSiblingElement()) {
                if (roleName.localName() != QLatin1String("Name"))
                    continue;
                const QString r = RequiredText(roleName);
                const QString roles = fView->UserRoles();
                fView->SetUserRoles(roles.isEmpty() ? r : roles + QLatin1String(", ") + r);
                fView->FillTrainerSystems(r);
            }
        }
    } else if (name == QLatin1String("UpcomingClasses")) {
        const TDateTime now = DateTimeValue::Now();
        for (QDomElement element = child.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            if (element.localName() != QLatin1String("CloudAppClassDto"))
                continue;
            auto record = std::make_unique<tQuenuClass>(element);
            record->SetAppUserName(fView->TopUserName());
            record->SetAppLoginName(fView->LoginUserText());
            const QString className = record->ValueAsString(QStringLiteral("Name"));
            if (IsClassListed(*record, now, fDuration))
                fView->AddClass(std::move(record));
            fLog->AddLogLine(QStringLiteral(" Class created:  ") + className);
        }
    } else if (name == QLatin1String("MessageStudents")) {
        TextValue(child, &fStudents);
    } else if (name == QLatin1String("MessageTrainers")) {
        TextValue(child, &fTrainers);
    } else if (name == QLatin1String("MessageSchedulers")) {
        TextValue(child, &fSchedulers);
    } else if (name == QLatin1String("MessageAdmins")) {
        TextValue(child, &fAdmins);
    } else if (name == QLatin1String("CloudApplicationMinVersion")) {
        QString c;
        if (!TextValue(child, &c))
            c = OwnVersion;
        bool ok = false;
        fDuration = GetCommaTextValue(u"Duration", c).toInt(&ok);
        if (!ok)
            fDuration = 0;
        fStatus->GatewayIntern = GetCommaTextValue(u"GatewayIntern", c);
        if (!fStatus->GatewayIntern.isEmpty())
            fStatus->ProbeGatewayIntern();
        ConnectViaWebbrowserUrl = GetCommaTextValue(u"ConnectHTML5Url", c);
        fView->SetWebbrowserUrl(ConnectViaWebbrowserUrl);
        const QString minVersion = GetCommaTextValue(u"MinVersion", c);
        if (!minVersion.isEmpty() && IsNewerVersion(minVersion, OwnVersion)) {
            const QString question = TLanguage::Pick(
                QStringLiteral("A newer version of this app is available. Do you want to download it now?"),
                QStringLiteral(
                    "Eine neuere Version der Cloud App ist verfügbar. Möchten Sie diese jetzt herunterladen?"));
            if (fView->AskYesNo(question))
                fView->DownloadNewVersionAndClose();
        }
    }
}

void TCloudLogin::netHTTPRequestCloudRequestError(const QString &errorText)
{
    fLog->AddLogLine(QStringLiteral(" Error returned: ") + errorText);
    fView->SetBusy(false);
    fView->ShowError(errorText);
}
