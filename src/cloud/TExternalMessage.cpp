#include "cloud/TExternalMessage.h"

#include "core/TextRules.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The search of older service answers: the key in quotes, then the next quoted text, each window cut at
// 1000 characters.
QString SearchExternalMessage(const QString &text)
{
    const QString body = TrimText(text);
    const qsizetype p = body.indexOf(QLatin1String("\"externalMessage\""));
    if (p < 0)
        return QString();
    QString rest = TrimText(body.mid(p + 18, 1000));
    const qsizetype q = rest.indexOf(QLatin1Char('"'));
    if (q < 0)
        return QString();
    rest = TrimText(rest.mid(q + 1, 1000));
    const qsizetype r = rest.indexOf(QLatin1Char('"'));
    if (r < 0)
        return QString();
    return TrimText(rest.left(r));
}

} // namespace

QString ExtractExternalMessage(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        if (!document.isObject())
            return QString();
        const QJsonValue value = document.object().value(QLatin1String("externalMessage"));
        return value.isString() ? TrimText(value.toString()) : QString();
    }
    return SearchExternalMessage(QString::fromUtf8(body));
}
