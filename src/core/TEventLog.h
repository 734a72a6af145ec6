#pragma once

#include <QDomNodeList>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTime>

// One item of the answer tree shown beside the log.
struct TLogTreeItem
{
    QString label;
    QList<TLogTreeItem> children;
};

// The running log of the program: kept in memory for the whole run, shown by the window, saved on request.
class TEventLog : public QObject
{
    Q_OBJECT
public:
    explicit TEventLog(QObject *parent = nullptr);

    // Appends the current local time in the long time format followed directly by the event text
    // (which begins with a blank).
    void AddLogLine(const QString &eventText);
    const QStringList &Lines() const { return fLines; }

    // The line for a time and an event text.
    static QString FormatLine(const QTime &time, const QString &eventText);
    // The system's long time format, without a time-zone part.
    static QString LongTimeFormat();

    // The tree of a document's node list: name and value per node, "#text" nodes folded into their parent.
    // Built without recursion and cut at MaxAnswerTreeDepth levels: the nodes below an item of the last level
    // are summarised in one child item that says how many there are.
    static QList<TLogTreeItem> BuildAnswerTree(const QDomNodeList &nodes);
    static constexpr int MaxAnswerTreeDepth = 64;
    // The label of the item that stands for the nodes below the last shown level.
    static QString DeeperNodesLabel(qint64 count);

    // The lines of a save: date line, log marker, the log lines, cloud marker, the answer text's lines.
    QStringList SaveLines(const QDateTime &now, const QStringList &answerLines) const;
    // Writes the save atomically to a file (CR LF line ends, system encoding). False with an error text on failure.
    bool SaveToFile(const QString &fileName, const QStringList &answerLines, QString *error) const;
    // The log file of the program: its executable path with the extension replaced by ".log".
    static QString DefaultFileName();

Q_SIGNALS:
    void LineAdded(const QString &line);

private:
    QStringList fLines;
};
