#pragma once

#include "app/TPanel.h"

class QAction;
class QDomDocument;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class TEventLog;

// The log panel at the bottom of the window: the log lines, the text of the last login answer and its node
// tree; its menu saves the log with the answer next to the program.
class TLogPanel : public TPanel
{
    Q_OBJECT
public:
    TLogPanel(TEventLog *log, QWidget *parent = nullptr);

    QListWidget *ListBoxLogFile;
    QSplitter *SplitterLogDetail;
    QPlainTextEdit *MemohttpResponse;
    QTreeWidget *TreeViewLog;
    QMenu *PopupMenuLogFiles;
    QAction *PopupSave;

    void SetAnswerText(const QString &text);
    // Rebuilds the tree from the document's top-level nodes.
    void ShowAnswerTree(const QDomDocument &document);
    // Writes the save file; false with the error text when it could not be written.
    bool PopupSaveClick(QString *error);
    // The save's file: the program's path with the extension ".log".
    QString SaveFileName;

Q_SIGNALS:
    // A save failed; the window shows the text.
    void SaveFailed(const QString &error);

private:
    void AddLine(const QString &line);

    TEventLog *fLog;
};
