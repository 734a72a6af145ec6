#include "core/TEventLog.h"

#include "platform/TProgramFolder.h"

#include <QDomNode>
#include <QLocale>
#include <QSaveFile>
#include <QStringEncoder>

#include <vector>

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

QString TEventLog::DeeperNodesLabel(qint64 count)
{
    return QStringLiteral("... %1 deeper nodes not shown").arg(count);
}

namespace {

TLogTreeItem ItemOf(const QDomNode &node)
{
    const QString name = NodeName(node);
    TLogTreeItem item;
    if (node.isElement()) {
        // An element with element children has no text value: its name alone.
        item.label = HasElementChildren(node) ? name : name + QLatin1String(": ") + node.toElement().text();
    } else {
        item.label = name + QLatin1String(": ") + node.nodeValue();
    }
    return item;
}

// The shown nodes below a node (its "#text" children do not count), without recursion.
qint64 CountNodesBelow(const QDomNode &top)
{
    qint64 count = 0;
    QDomNode node = top.firstChild();
    while (!node.isNull() && node != top) {
        if (NodeName(node) != QLatin1String("#text"))
            ++count;
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != top && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == top)
            break;
        node = node.nextSibling();
    }
    return count;
}

} // namespace

QList<TLogTreeItem> TEventLog::BuildAnswerTree(const QDomNodeList &nodes)
{
    // Each level under construction: the node whose children are walked, the next child, and the items made.
    struct TLevel
    {
        QDomNode next;
        QList<TLogTreeItem> items;
    };
    QList<TLogTreeItem> roots;
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode top = nodes.at(i);
        if (NodeName(top) == QLatin1String("#text"))
            continue;
        std::vector<std::pair<TLogTreeItem, TLevel>> stack;
        stack.push_back({ItemOf(top), TLevel{top.firstChild(), {}}});
        while (!stack.empty()) {
            TLevel &level = stack.back().second;
            if (level.next.isNull()) {
                // The level is complete: its items become the children of its item, one level up.
                TLogTreeItem done = std::move(stack.back().first);
                done.children = std::move(level.items);
                stack.pop_back();
                if (stack.empty())
                    roots.append(std::move(done));
                else
                    stack.back().second.items.append(std::move(done));
                continue;
            }
            const QDomNode node = level.next;
            level.next = node.nextSibling();
            if (NodeName(node) == QLatin1String("#text"))
                continue;
            TLogTreeItem item = ItemOf(node);
            if (int(stack.size()) + 1 < MaxAnswerTreeDepth) {
                stack.push_back({std::move(item), TLevel{node.firstChild(), {}}});
            } else {
                if (node.hasChildNodes()) {
                    if (const qint64 below = CountNodesBelow(node); below > 0)
                        item.children.append(TLogTreeItem{DeeperNodesLabel(below), {}});
                }
                level.items.append(std::move(item));
            }
        }
    }
    return roots;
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
        // The answer text holds the class accounts' passwords: the file is the user's alone, also when an
        // older one with wider modes is replaced.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
