#include "TDemoFeedbackStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

TDemoFeedbackStore::TDemoFeedbackStore(const QString &path)
    : fPath(path)
{}

bool TDemoFeedbackStore::Append(const QString &userName, const QList<TDemoFeedbackCheck::Field> &fields,
                                QString *error) const
{
    QJsonObject members;
    for (const auto &[name, value] : fields)
        members.insert(name, value);
    const QJsonObject record{
        {QStringLiteral("received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("user"), userName},
        {QStringLiteral("feedback"), members},
    };
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';

    QDir().mkpath(QFileInfo(fPath).absolutePath());
    QFile file(fPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = QStringLiteral("Cannot open %1: %2").arg(fPath, file.errorString());
        return false;
    }
    // One write call per record keeps concurrent appends from interleaving inside a line.
    if (file.write(line) != line.size() || !file.flush()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(fPath, file.errorString());
        return false;
    }
    return true;
}
