#include "TDemoAnswerBuilder.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace {

const QString Ns = QLatin1String(TDemoAnswerBuilder::DataContractNamespace);
const QString Xsi = QLatin1String(TDemoAnswerBuilder::XsiNamespace);

using Member = std::pair<QString, QString>;

// A null text is written as a nil element, any other text (also an empty one) as it is.
void WriteText(QXmlStreamWriter &w, const QString &name, const QString &text)
{
    if (text.isNull()) {
        w.writeEmptyElement(Ns, name);
        w.writeAttribute(Xsi, QStringLiteral("nil"), QStringLiteral("true"));
    } else {
        w.writeTextElement(Ns, name, text);
    }
}

// The serializer orders members by the ordinal order of their names.
void WriteMembers(QXmlStreamWriter &w, QList<Member> members)
{
    std::sort(members.begin(), members.end(),
              [](const Member &a, const Member &b) { return QString::compare(a.first, b.first) < 0; });
    for (const Member &m : members)
        WriteText(w, m.first, m.second);
}

void WriteAccount(QXmlStreamWriter &w, const TDemoRemoteAccount &a)
{
    w.writeStartElement(Ns, QStringLiteral("CloudAppRemoteUsernameDto"));
    WriteMembers(w, {{QStringLiteral("Username"), a.Username},
                     {QStringLiteral("Password"), a.Password},
                     {QStringLiteral("Port"), a.Port},
                     {QStringLiteral("Logonname"), a.Logonname}});
    w.writeEndElement();
}

void WriteClass(QXmlStreamWriter &w, const TDemoClass &c)
{
    w.writeStartElement(Ns, QStringLiteral("CloudAppClassDto"));
    QList<Member> members = {
        {QStringLiteral("City"), c.City},
        {QStringLiteral("ClassTypeId"), QString::number(c.ClassTypeId)},
        {QStringLiteral("ClassTypeName"), c.ClassTypeName},
        {QStringLiteral("ClientSettings"), c.ClientSettings},
        {QStringLiteral("Code"), c.Code},
        {QStringLiteral("Company"), c.Company},
        {QStringLiteral("Country"), c.Country},
        {QStringLiteral("DefaultRemoteUserPassword"), c.DefaultRemoteUserPassword},
        {QStringLiteral("DefaultRemoteUsername"), c.DefaultRemoteUsername},
        {QStringLiteral("Description"), c.Description},
        {QStringLiteral("End"), TDemoAnswerBuilder::ServiceDateTime(c.End)},
        {QStringLiteral("EnrollmentId"), c.EnrollmentId},
        {QStringLiteral("FeedbackCode"), c.FeedbackCode},
        {QStringLiteral("Hostname"), c.Hostname},
        {QStringLiteral("Language"), c.Language},
        {QStringLiteral("MSTeams"), c.MSTeams},
        {QStringLiteral("Name"), c.Name},
        {QStringLiteral("Port"), QString::number(c.Port)},
        {QStringLiteral("QuenuClassStatusName"), c.StatusName},
        {QStringLiteral("RdpDownloadAllowed"), c.RdpDownloadAllowed ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("Start"), TDemoAnswerBuilder::ServiceDateTime(c.Start)},
        {QStringLiteral("Street"), c.Street},
        {QStringLiteral("StreetNumber"), c.StreetNumber},
        {QStringLiteral("ThumbnailFileName"), c.Thumbnail},
        {QStringLiteral("Trainer"), c.Trainer},
        {QStringLiteral("UsersEnrollmentStatus"), c.EnrollmentStatus},
        {QStringLiteral("Zip"), c.Zip},
    };
    // "RemoteUsernames" is a container and sorts between "RdpDownloadAllowed" and "Start".
    std::sort(members.begin(), members.end(),
              [](const Member &a, const Member &b) { return QString::compare(a.first, b.first) < 0; });
    const QString accounts = QStringLiteral("RemoteUsernames");
    bool accountsWritten = false;
    for (const Member &m : members) {
        if (!accountsWritten && QString::compare(accounts, m.first) < 0) {
            w.writeStartElement(Ns, accounts);
            for (const TDemoRemoteAccount &a : c.Accounts)
                WriteAccount(w, a);
            w.writeEndElement();
            accountsWritten = true;
        }
        WriteText(w, m.first, m.second);
    }
    w.writeEndElement();
}

// A message goes to the groups it is meant for; the others get a nil element.
QString MessageFor(const TDemoUser &user, const QString &text, const QStringList &roles)
{
    for (const QString &role : roles) {
        if (user.Roles.contains(role))
            return text.isEmpty() ? QString() : text;
    }
    return QString();
}

} // namespace

TDemoAnswerBuilder::TDemoAnswerBuilder(const TDemoServiceOptions &options)
    : fOptions(options)
    , fPlan(options.RdpHost, options.RdpPort)
{}

QString TDemoAnswerBuilder::ServiceDateTime(const QDateTime &local)
{
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TDemoAnswerBuilder::CommaTextItem(const QString &name, const QString &value)
{
    const QString item = name + QLatin1Char('=') + value;
    const bool quote = std::any_of(item.begin(), item.end(), [](QChar ch) {
        return ch.unicode() <= 32 || ch == QLatin1Char(',') || ch == QLatin1Char('"');
    });
    if (!quote)
        return item;
    QString quoted = item;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString TDemoAnswerBuilder::ServiceParameters() const
{
    const QString html5 = fOptions.Html5UrlSet ? fOptions.Html5Url : fDefaultHtml5Url;
    QStringList items;
    const QList<std::pair<QString, QString>> parameters = {{QStringLiteral("Duration"), fOptions.Duration},
                                                           {QStringLiteral("GatewayIntern"), fOptions.GatewayIntern},
                                                           {QStringLiteral("ConnectHTML5Url"), html5},
                                                           {QStringLiteral("MinVersion"), fOptions.MinVersion}};
    for (const auto &[name, value] : parameters) {
        if (!value.isEmpty())
            items << CommaTextItem(name, value);
    }
    return items.join(QLatin1Char(','));
}

QByteArray TDemoAnswerBuilder::Build(const TDemoUser &user, const QDateTime &now) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeNamespace(Xsi, QStringLiteral("i"));
    w.writeDefaultNamespace(Ns);
    w.writeStartElement(Ns, QStringLiteral("CloudAppDto"));

    const QString students = QStringLiteral("Student");
    const QString trainers = QStringLiteral("Trainer");
    const QString schedulers = QStringLiteral("Scheduler");
    const QString admins = QStringLiteral("Administrator");
    WriteText(w, QStringLiteral("CloudApplicationMinVersion"), ServiceParameters());
    WriteText(w, QStringLiteral("MessageAdmins"), MessageFor(user, fOptions.MessageAdmins, {admins}));
    WriteText(w, QStringLiteral("MessageSchedulers"),
              MessageFor(user, fOptions.MessageSchedulers, {schedulers, admins}));
    WriteText(w, QStringLiteral("MessageStudents"),
              MessageFor(user, fOptions.MessageStudents, {students, trainers, schedulers, admins}));
    WriteText(w, QStringLiteral("MessageTrainers"), MessageFor(user, fOptions.MessageTrainers, {trainers, admins}));

    w.writeStartElement(Ns, QStringLiteral("UpcomingClasses"));
    for (const TDemoClass &c : fPlan.ClassesFor(user, now))
        WriteClass(w, c);
    w.writeEndElement();

    WriteText(w, QStringLiteral("UserDisplayName"), user.DisplayName);
    w.writeStartElement(Ns, QStringLiteral("UserRoles"));
    for (const QString &role : user.Roles) {
        w.writeStartElement(Ns, QStringLiteral("CloudAppRoleDto"));
        WriteText(w, QStringLiteral("Name"), role);
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeEndElement();
    return out;
}
