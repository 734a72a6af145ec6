#include "model/tQuenuClass.h"

#include "core/SettingsStore.h"
#include "model/CommaText.h"
#include "model/ServiceDateTime.h"
#include "model/TClassCard.h"
#include "model/TClassListBox.h"
#include "platform/QuenvarConstants.h"

#include <QCollator>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcModel, "quenvar.model")

namespace {

const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

namespace Names {
const QString ClassType = QStringLiteral("ClassType");
const QString ClassTypeId = QStringLiteral("ClassTypeId");
const QString ClassTypeName = QStringLiteral("ClassTypeName");
const QString ClientSettings = QStringLiteral("ClientSettings");
const QString DefaultRemoteUsername = QStringLiteral("DefaultRemoteUsername");
const QString DefaultRemoteUserPassword = QStringLiteral("DefaultRemoteUserPassword");
const QString UsersEnrollmentStatus = QStringLiteral("UsersEnrollmentStatus");
const QString RemoteUsernames = QStringLiteral("RemoteUsernames");
const QString RemoteUsername = QStringLiteral("CloudAppRemoteUsernameDto");
const QString Username = QStringLiteral("Username");
const QString Password = QStringLiteral("Password");
const QString Port = QStringLiteral("Port");
const QString Logonname = QStringLiteral("Logonname");
} // namespace Names

const QString &SettingsKey()
{
    static const QString key = QString::fromLatin1(QuenvarConstants::SettingsKey);
    return key;
}

QString NameOf(const QDomNode &aNode)
{
    const QString local = aNode.localName();
    return local.isEmpty() ? aNode.nodeName() : local;
}

bool IsNil(const QDomElement &aElement)
{
    if (!aElement.hasAttributes())
        return false;
    QString nil = aElement.attributeNS(XsiNamespace, QStringLiteral("nil"));
    if (nil.isEmpty())
        nil = aElement.attribute(QStringLiteral("i:nil")); // a document read without namespaces
    nil = nil.trimmed();
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

// Texts the service sends for "no trainer" and other missing values.
bool MeansNone(const QString &aText)
{
    const qsizetype n = aText.size();
    if (n != 7 && n != 9 && n != 10)
        return false;
    return aText.compare(QLatin1String("not set"), Qt::CaseInsensitive) == 0 ||
           aText.compare(QLatin1String("notrainer"), Qt::CaseInsensitive) == 0 ||
           aText.compare(QLatin1String("no trainer"), Qt::CaseInsensitive) == 0;
}

// The lookups read as empty when a settings value cannot be read; say so once per name, not at every repaint.
void ReportUnreadableSetting(const QString &aName, const ESettingsError &aError)
{
    static QSet<QString> reported;
    if (reported.contains(aName))
        return;
    reported.insert(aName);
    qCWarning(lcModel) << "class value" << aName << "reads as empty:" << aError.what();
}

} // namespace

tQuenuClass::tQuenuClass(const QDomElement &aXMLNode)
    : fXMLNode(aXMLNode)
{
    // The element never changes while the record lives, so its children are found by name once; their
    // contents are still read at every lookup.
    for (QDomElement child = fXMLNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fChildren.append(TChild{NameOf(child), child});
    InitFromXML();
}

tQuenuClass::~tQuenuClass() = default;

void tQuenuClass::InitFromXML()
{
    fSystemUsers.clear();
    fSystemUserPositions.clear();
    fSystemPasswords.clear();
    fSystemPorts.clear();
    fSystemLogins.clear();
    fDenyConnectOnly = false;
    fAlwaysConnect = false;
    fFeedBackData.clear();

    QStringList users;
    for (QDomElement list = fXMLNode.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        if (NameOf(list) != Names::RemoteUsernames)
            continue;
        for (QDomElement account = list.firstChildElement(); !account.isNull();
             account = account.nextSiblingElement()) {
            if (NameOf(account) != Names::RemoteUsername)
                continue;
            // The first child of each name counts.
            QDomElement fields[4];
            const QString *const names[4] = {&Names::Username, &Names::Password, &Names::Port, &Names::Logonname};
            for (QDomElement e = account.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString name = NameOf(e);
                for (int k = 0; k < 4; ++k) {
                    if (fields[k].isNull() && name == *names[k])
                        fields[k] = e;
                }
            }
            QString user, password, port, logon;
            if (!ReadText(fields[0], &user))
                continue;
            ReadText(fields[1], &password);
            ReadText(fields[2], &port);
            ReadText(fields[3], &logon);
            int portNumber = 0;
            if (ParseDecimalInteger(port, &portNumber) && portNumber > 0)
                fDenyConnectOnly = true;
            fSystemPasswords.append(password);
            fSystemPorts.append(port);
            fSystemLogins.append(logon);
            users.append(user);
        }
    }

    QList<int> order(users.size());
    std::iota(order.begin(), order.end(), 0);
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.compare(users.at(a), users.at(b)) < 0; });
    for (int position : order) {
        fSystemUsers.append(users.at(position));
        fSystemUserPositions.append(position);
    }
}

const QDomElement *tQuenuClass::Child(const QString &aName) const
{
    // A class has a few dozen children; comparing names (length first) beats hashing them.
    for (const TChild &child : fChildren) {
        if (child.name == aName)
            return &child.element;
    }
    return nullptr;
}

bool tQuenuClass::ReadText(const QDomElement &aElement, QString *aText)
{
    if (aElement.isNull())
        return false;
    // One text node and nothing else: the first child is the last one.
    const QDomNode content = aElement.firstChild();
    if (content.isNull() || !content.isText() || content != aElement.lastChild())
        return false;
    // A nil element normally has no content at all; one that has is still nil.
    if (IsNil(aElement))
        return false;
    *aText = content.nodeValue();
    return !aText->isEmpty();
}

bool tQuenuClass::ReadChild(const QString &aName, QString *aText) const
{
    const QDomElement *child = Child(aName);
    return child && ReadText(*child, aText);
}

QString tQuenuClass::ElementText(const QString &aName) const
{
    QString text;
    if (!ReadChild(aName, &text))
        return QString();
    if (aName != Names::UsersEnrollmentStatus && MeansNone(text))
        return QString();
    return text;
}

QString tQuenuClass::GetXMLValueAsString(const QString &aName) const
{
    if (aName == Names::DefaultRemoteUserPassword) {
        const QString user = GetXMLValueAsString(Names::DefaultRemoteUsername);
        if (!user.isEmpty()) {
            for (qsizetype i = 0; i < fSystemUsers.size(); ++i) {
                if (fSystemUsers.at(i).compare(user, Qt::CaseInsensitive) == 0)
                    return fSystemPasswords.at(fSystemUserPositions.at(i));
            }
            return QString();
        }
    }
    try {
        if (aName == Names::ClassTypeName && GetXMLValueAsString(Names::ClassTypeId) == QLatin1String("4"))
            return GetSettingValueAsString(Names::ClassType, QStringLiteral("Access to a Cloud System"));
        if (aName == Names::ClientSettings)
            return ElementText(aName);
        const QString setting = GetSettingValueAsString(aName, QString());
        if (!setting.isEmpty())
            return setting;
        return ElementText(aName);
    } catch (const ESettingsError &error) {
        ReportUnreadableSetting(aName, error);
        return QString();
    }
}

int tQuenuClass::GetXMLValueAsInteger(const QString &aName) const
{
    QString text;
    int value = 0;
    if (ReadChild(aName, &text) && ParseDecimalInteger(text, &value))
        return value;
    return 0;
}

TDateTime tQuenuClass::GetXMLValueAsDateTime(const QString &aName) const
{
    const QString text = GetXMLValueAsString(aName);
    const TDateTime value = ParseServiceDateTime(text);
    if (value >= 10)
        return value;
    TDateTime fixed = 0;
    if (ParseFixedDateTime(text, &fixed))
        return fixed;
    return value;
}

bool tQuenuClass::GetXMLValueAsBool(const QString &aName) const
{
    const QString text = GetXMLValueAsString(aName);
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // The element's own text took part above; a number decides only as a setting.
    return GetSettingValueAsInteger(aName, 0) != 0;
}

QString tQuenuClass::GetSettingValueAsString(const QString &aName, const QString &aDefault) const
{
    const QString clientSettings = ElementText(Names::ClientSettings);
    QString result;
    if (!clientSettings.isEmpty())
        result = GetCommaTextValue(aName, clientSettings);
    if (clientSettings.isEmpty() || result.isEmpty()) {
        // Read at every lookup: a change of the settings shows at once.
        const SettingsStore store;
        if (!store.TryRead(SettingsKey(), aName, &result))
            result = aDefault;
    }
    return result;
}

int tQuenuClass::GetSettingValueAsInteger(const QString &aName, int aDefault) const
{
    int value = aDefault;
    if (ParseDecimalInteger(GetSettingValueAsString(aName, QString::number(aDefault)), &value))
        return value;
    return aDefault;
}

bool tQuenuClass::GetSettingValueAsBool(const QString &aName, bool aDefault) const
{
    // "true"/"false" in any letter case, else a number, else the default: the same text decides all three.
    return ParseClassSettingBool(GetSettingValueAsString(aName, aDefault ? QStringLiteral("1") : QStringLiteral("0")),
                                 aDefault);
}

QString tQuenuClass::SortKey() const
{
    const QDateTime start = DateTimeValue::ToDateTime(GetXMLValueAsDateTime(QStringLiteral("Start")), Qt::UTC);
    const QString stamp = start.isValid() ? start.toString(QStringLiteral("yyyyMMddHHmmss")) : QString(14, u'0');
    return stamp + GetXMLValueAsString(QStringLiteral("Code"));
}

void tQuenuClass::AddToListBox(TClassListBox &aListBox)
{
    aListBox.AddObject(SortKey(), this);
}

void tQuenuClass::DrawLandscape(QPainter &aCanvas, const TCardListLook &aListBox, const QRect &aRect,
                                TOwnerDrawState aState, const TClassImages &aImages)
{
    const TClassCard::TButtons buttons = TClassCard::Draw(*this, aCanvas, aListBox, aRect, aState, aImages);
    fButton1Rect = buttons.Connect;
    fButton2Rect = buttons.Students;
    fButton3Rect = buttons.Evaluation;
}

// ---- Rules ----

bool tQuenuClass::IsTrainer() const
{
    const QString trainer = GetXMLValueAsString(QStringLiteral("Trainer")).toLower();
    if (trainer.isEmpty())
        return false;
    if (trainer != fAppUserName.toLower() && trainer != fAppLoginName.toLower())
        return false;
    return GetXMLValueAsInteger(Names::ClassTypeId) != 2;
}

bool tQuenuClass::IsNow() const
{
    try {
        const TDateTime start = GetXMLValueAsDateTime(QStringLiteral("Start"));
        const TDateTime end = GetXMLValueAsDateTime(QStringLiteral("End"));
        const TDateTime today = DateTimeValue::Today();
        if (UTCToLocal(start) <= today + 1 && UTCToLocal(end) >= today - 1)
            return true;
        // A class with an unreadable date always counts as current.
        return start < 1 || end < 1;
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "IsNow counts the class as current after a failure:" << error.what();
        return true;
    }
}

bool tQuenuClass::CanConnect() const
{
    const TDateTime start = UTCToLocal(GetXMLValueAsDateTime(QStringLiteral("Start")));
    int daysBefore = 0;
    if (!ParseDecimalInteger(GetXMLValueAsString(QStringLiteral("TrainerConnectBeforeStart")), &daysBefore))
        daysBefore = 0;
    const bool early = daysBefore > 0 && IsTrainer() && start <= DateTimeValue::Today() + 1 + daysBefore;
    return GetXMLValueAsInteger(Names::ClassTypeId) != 2 && (IsNow() || fAlwaysConnect || early);
}

bool tQuenuClass::ShowCourseEvaluation() const
{
    const int type = GetXMLValueAsInteger(Names::ClassTypeId);
    if (type != 3 && type != 5)
        return false;
    const TDateTime end = UTCToLocal(GetXMLValueAsDateTime(QStringLiteral("End")));
    if (std::trunc(end) != std::trunc(DateTimeValue::Now()))
        return false;
    const int feedback = GetSettingValueAsInteger(QStringLiteral("Feedback"), 1);
    if (feedback != 1 && feedback != 2)
        return false;
    return !IsTrainer();
}

QString tQuenuClass::RDPServer() const
{
    return GetXMLValueAsString(QStringLiteral("Hostname"));
}

QString tQuenuClass::RDPGateway() const
{
    return GetSettingValueAsString(QStringLiteral("RDGWHostName"),
                                   QString::fromLatin1(QuenvarConstants::ServiceDomain));
}

int tQuenuClass::RDPPortByUserIndex(int aIndex) const
{
    const int classPort = GetXMLValueAsInteger(Names::Port);
    if (aIndex < 0 || aIndex >= fSystemUsers.size())
        return classPort;
    int port = classPort;
    if (!ParseDecimalInteger(fSystemPorts.at(fSystemUserPositions.at(aIndex)), &port))
        port = classPort;
    return port > 0 ? port : classPort;
}

QString tQuenuClass::RDPSystemUser(int aIndex) const
{
    if (aIndex < 0 || aIndex >= fSystemUsers.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(aIndex) + ")");
    return fSystemUsers.at(aIndex);
}

QString tQuenuClass::RDPSystemPassword(int aIndex) const
{
    if (aIndex < 0 || aIndex >= fSystemUsers.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(aIndex) + ")");
    return fSystemPasswords.at(fSystemUserPositions.at(aIndex));
}
