#include "core/TEventLog.h"

#include "platform/TProgramFolder.h"

#include <QDomNode>
#include <QLocale>
#include <QSaveFile>
#include <QStringEncoder>

TEventLog::TEventLog(QObject *parent)
    : QObject(parent)
{}

QString TEventLog::LongTimeFormat()
{
    // Qt's long format appends the zone ("t"); the long time format of the log has none.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

QString TEventLog::FormatLine(const QTime &time, const QString &eventText)
{
    return QLocale::system().toString(time, LongTimeFormat()) + eventText;
}

void TEventLog::AddLogLine(const QString &eventText)
{
    const QString line = FormatLine(QTime::currentTime(), eventText);
    fLines.append(line);
    Q_EMIT LineAdded(line);
}

namespace {

bool HasElementChildren(const QDomNode &node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            return true;
    }
    return false;
}

QString NodeName(const QDomNode &node)
{
    // The XML declaration is kept as a processing instruction named "xml".
    return node.nodeName();
}

} // namespace

QList<TLogTreeItem> TEventLog::BuildAnswerTree(const QDomNodeList &nodes)
{
    QList<TLogTreeItem> items;
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode node = nodes.at(i);
        const QString name = NodeName(node);
        if (name == QLatin1String("#text"))
            continue;
        TLogTreeItem item;
        if (node.isElement()) {
            // An element with element children has no text value: its name alone.
            item.label = HasElementChildren(node) ? name : name + QLatin1String(": ") + node.toElement().text();
        } else {
            item.label = name + QLatin1String(": ") + node.nodeValue();
        }
        if (node.hasChildNodes())
            item.children = BuildAnswerTree(node.childNodes());
        items.append(item);
    }
    return items;
}

QStringList TEventLog::SaveLines(const QDateTime &now, const QStringList &answerLines) const
{
    const QLocale locale = QLocale::system();
    QStringList lines;
    lines << locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                 locale.toString(now.time(), LongTimeFormat());
    lines << QStringLiteral("----------------- Logfile -----------------");
    lines << fLines;
    lines << QStringLiteral("------------------ Cloud ------------------");
    lines << answerLines;
    return lines;
}

bool TEventLog::SaveToFile(const QString &fileName, const QStringList &answerLines, QString *error) const
{
    QString text;
    for (const QString &line : SaveLines(QDateTime::currentDateTime(), answerLines))
        text += line + QLatin1String("\r\n");
    QSaveFile file(fileName);
    QStringEncoder encoder(QStringEncoder::System);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(encoder.encode(text));
        if (file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

QString TEventLog::DefaultFileName()
{
    return TProgramFolder::SiblingFile(QStringLiteral(".log"));
}
