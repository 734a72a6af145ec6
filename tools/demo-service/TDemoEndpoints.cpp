#include "TDemoEndpoints.h"

#include "core/TextRules.h"
#include "core/UserNames.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

using HttpStatus = QHttpServerResponder::StatusCode;

QHttpServerResponse Text(const QString &text, HttpStatus status)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), (text + QLatin1Char('\n')).toUtf8(),
                               status);
}

} // namespace

TDemoEndpoints::TDemoEndpoints(const TDemoServiceOptions &options, const TDemoUserTable &users,
                               const TDemoAnswerBuilder &builder, const TDemoFeedbackStore &store)
    : fOptions(options)
    , fUsers(users)
    , fBuilder(builder)
    , fStore(store)
{}

void TDemoEndpoints::SetHelpDocuments(const QByteArray &english, const QByteArray &german)
{
    fHelpEnglish = english;
    fHelpGerman = german;
}

void TDemoEndpoints::Log(const QString &line) const
{
    if (fLog)
        fLog(line);
}

QHttpServerResponse TDemoEndpoints::Challenge()
{
    QHttpServerResponse response = Text(QStringLiteral("Authentication required."), HttpStatus::Unauthorized);
    response.setHeader(QByteArrayLiteral("WWW-Authenticate"),
                       QByteArrayLiteral("Basic realm=\"") + Realm + QByteArrayLiteral("\""));
    return response;
}

QHttpServerResponse TDemoEndpoints::Login(const QHttpServerRequest &request) const
{
    const QByteArray authorization = request.value(QByteArrayLiteral("Authorization"));
    const TDemoUser *user = fUsers.Authenticate(authorization);
    if (user == nullptr) {
        if (!authorization.isEmpty())
            Log(QStringLiteral("login refused: wrong user name or password"));
        return Challenge();
    }
    // The address names the account by its salted hash; it must be the account that authenticated.
    const QUrlQuery query(request.url());
    const QString hash = query.queryItemValue(QStringLiteral("UserName"));
    const QString expected = Md5Hex(LowerAscii(user->Name), QLatin1String(UserNameSalt));
    if (hash.compare(expected, Qt::CaseInsensitive) != 0) {
        Log(QStringLiteral("login refused: UserName \"%1\" is not the hash of %2").arg(hash, user->Name));
        return Text(QStringLiteral("The UserName of the address does not belong to the authenticated user."),
                    HttpStatus::Forbidden);
    }
    Log(QStringLiteral("login of %1, program version %2")
            .arg(user->Name, query.queryItemValue(QStringLiteral("Version"))));
    return QHttpServerResponse(QByteArrayLiteral("application/xml; charset=utf-8"),
                               fBuilder.Build(*user, QDateTime::currentDateTime()));
}

QHttpServerResponse TDemoEndpoints::Status() const
{
    return QHttpServerResponse(QJsonObject{{QStringLiteral("externalMessage"), fOptions.StatusMessage}},
                               HttpStatus(fOptions.StatusCode));
}

QHttpServerResponse TDemoEndpoints::Help(bool german) const
{
    QHttpServerResponse response(QByteArrayLiteral("application/pdf"), german ? fHelpGerman : fHelpEnglish);
    response.setHeader(QByteArrayLiteral("Content-Disposition"),
                       german ? QByteArrayLiteral("attachment; filename=\"CloudAppHilfe.pdf\"")
                              : QByteArrayLiteral("attachment; filename=\"CloudAppHelp.pdf\""));
    return response;
}

QHttpServerResponse TDemoEndpoints::Feedback(const QHttpServerRequest &request) const
{
    const TDemoUser *user = fUsers.Authenticate(request.value(QByteArrayLiteral("Authorization")));
    if (user == nullptr)
        return Challenge();
    const QByteArray type = request.value(QByteArrayLiteral("Content-Type")).trimmed();
    if (const QString problem = TDemoFeedbackCheck::CheckContentType(type); !problem.isEmpty()) {
        Log(QStringLiteral("evaluation of %1 refused: content type \"%2\"").arg(user->Name, QString::fromLatin1(type)));
        return Text(problem, HttpStatus::UnsupportedMediaType);
    }
    QList<TDemoFeedbackCheck::Field> fields;
    const QList<TDemoClass> classes = fBuilder.Plan().ClassesFor(*user, QDateTime::currentDateTime());
    QStringList enrollmentIds;
    for (const TDemoClass &c : classes)
        enrollmentIds << c.EnrollmentId;
    const QString problem = TDemoFeedbackCheck::Check(request.body(), enrollmentIds, &fields);
    if (!problem.isEmpty()) {
        Log(QStringLiteral("evaluation of %1 refused: %2").arg(user->Name, problem));
        return Text(problem, HttpStatus::BadRequest);
    }
    const TDemoClass &evaluated = classes.at(enrollmentIds.indexOf(fields.constFirst().second));
    QString error;
    if (!fStore.Append(*user, evaluated, fields, &error)) {
        Log(QStringLiteral("evaluation of %1 not stored: %2").arg(user->Name, error));
        return Text(QStringLiteral("The evaluation could not be stored."), HttpStatus::InternalServerError);
    }
    Log(QStringLiteral("evaluation of %1 for enrolment %2 filed in %3")
            .arg(user->Name, fields.constFirst().second, fStore.Path()));
    return QHttpServerResponse(HttpStatus::Ok);
}

QHttpServerResponse TDemoEndpoints::FeedbackPage(const QHttpServerRequest &request) const
{
    const QString code = QUrlQuery(request.url()).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    const QString about = code.isEmpty() ? QStringLiteral("No feedback code was given.")
                                         : QStringLiteral("Feedback code: <b>%1</b>").arg(code.toHtmlEscaped());
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                               (QStringLiteral("<!DOCTYPE html><html><head><title>Course Evaluation</title></head>"
                                               "<body><h1>Quenvar University Course Evaluation</h1><p>") +
                                about +
                                QStringLiteral("</p><p>The demo service shows this page in place of the "
                                               "evaluation web site.</p></body></html>"))
                                   .toUtf8());
}

QHttpServerResponse TDemoEndpoints::Html5Page() const
{
    return QHttpServerResponse(
        QByteArrayLiteral("text/html; charset=utf-8"),
        QByteArrayLiteral("<!DOCTYPE html><html><head><title>Quenvar University Cloud</title></head><body>"
                          "<h1>Quenvar University Cloud</h1><p>Joining a class in the web browser is not part of "
                          "the demo service. Use the app's Connect button.</p></body></html>"));
}
