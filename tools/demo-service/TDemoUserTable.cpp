#include "TDemoUserTable.h"

#include "core/UserNames.h"
#include "platform/QuenvarConstants.h"

TDemoUserTable::TDemoUserTable()
{
    fUsers = {
        {1,
         QStringLiteral("anna.student"),
         QStringLiteral("demo-student"),
         QStringLiteral("Anna Student"),
         {QStringLiteral("Student")}},
        {2,
         QStringLiteral("tom.trainer"),
         QStringLiteral("demo-trainer"),
         QStringLiteral("Tom Trainer"),
         {QStringLiteral("Trainer")}},
        {3,
         QStringLiteral("sam.scheduler"),
         QStringLiteral("demo-scheduler"),
         QStringLiteral("Sam Scheduler"),
         {QStringLiteral("Scheduler")}},
        {4,
         QStringLiteral("ada.admin"),
         QStringLiteral("demo-admin"),
         QStringLiteral("Ada Admin"),
         {QStringLiteral("Administrator")}},
    };
}

const TDemoUser *TDemoUserTable::Find(const QString &accountName) const
{
    const QString domain = QLatin1String(QuenvarConstants::ServiceDomain);
    const qsizetype at = accountName.indexOf(QLatin1Char('@'));
    const qsizetype backslash = accountName.indexOf(QLatin1Char('\\'));
    if (at >= 0) {
        if (accountName.mid(at + 1).compare(domain, Qt::CaseInsensitive) != 0)
            return nullptr;
    } else if (backslash >= 0) {
        if (accountName.left(backslash).compare(domain, Qt::CaseInsensitive) != 0)
            return nullptr;
    }
    const QString bare = StripUserDomain(accountName);
    for (const TDemoUser &user : fUsers) {
        if (user.Name.compare(bare, Qt::CaseInsensitive) == 0)
            return &user;
    }
    return nullptr;
}

const TDemoUser *TDemoUserTable::Authenticate(const QByteArray &authorization) const
{
    const QByteArray value = authorization.trimmed();
    const qsizetype blank = value.indexOf(' ');
    if (blank < 0 || value.left(blank).compare("Basic", Qt::CaseInsensitive) != 0)
        return nullptr;
    const auto result =
        QByteArray::fromBase64Encoding(value.mid(blank + 1).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return nullptr;
    const QByteArray &decoded = *result;
    const qsizetype colon = decoded.indexOf(':');
    if (colon < 0)
        return nullptr;
    const TDemoUser *user = Find(QString::fromUtf8(decoded.left(colon)));
    if (user == nullptr || user->Password != QString::fromUtf8(decoded.mid(colon + 1)))
        return nullptr;
    return user;
}
