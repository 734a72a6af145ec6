#pragma once

#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTimeZone>

// Class answers of tests/fixtures/model. Dates relative to the day of the test run are written as
// {{day+N HH:MM}} (local time, service form with offset) or {{day+N HH:MM frac}} (with fractional seconds),
// so rules that depend on today can be checked with the real clock.
namespace TModelFixtures {

inline QString ServiceText(const QDateTime &aLocal, bool aFraction)
{
    const int offset = aLocal.offsetFromUtc();
    const QChar sign = offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int minutes = qAbs(offset) / 60;
    return aLocal.toString(aFraction ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.0000000")
                                     : QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           sign +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

inline QString ExpandDates(QString aXml)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{day([+-]\d+) (\d\d):(\d\d)( frac)?\}\})"));
    for (;;) {
        const QRegularExpressionMatch m = placeholder.match(aXml);
        if (!m.hasMatch())
            return aXml;
        const QDateTime local(QDate::currentDate().addDays(m.captured(1).toInt()),
                              QTime(m.captured(2).toInt(), m.captured(3).toInt()), Qt::LocalTime);
        aXml.replace(m.capturedStart(), m.capturedLength(), ServiceText(local, !m.captured(4).isEmpty()));
    }
}

// Parses a fixture (namespace processing on, as the login answer is read); an empty document on failure.
inline QDomDocument Load(const QString &aFileName)
{
    QFile file(QStringLiteral(QUENVAR_FIXTURES_DIR "/model/") + aFileName);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly))
        return document;
    if (!document.setContent(ExpandDates(QString::fromUtf8(file.readAll())), true))
        return QDomDocument();
    return document;
}

// The class element whose "Code" child has that text.
inline QDomElement FindClass(const QDomNode &aNode, const QString &aCode)
{
    for (QDomElement e = aNode.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == QLatin1String("CloudAppClassDto")) {
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (c.localName() == QLatin1String("Code") && c.text() == aCode)
                    return e;
            }
        } else if (const QDomElement found = FindClass(e, aCode); !found.isNull()) {
            return found;
        }
    }
    return QDomElement();
}

} // namespace TModelFixtures
