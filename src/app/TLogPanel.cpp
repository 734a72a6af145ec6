#include "app/TLogPanel.h"

#include "app/TWindowFonts.h"
#include "core/TEventLog.h"

#include <QAction>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>

#include <vector>

namespace {

// Adds the items under parent (or at the top of the tree), without recursion.
void AddTreeItems(QTreeWidget *tree, const QList<TLogTreeItem> &items)
{
    std::vector<std::pair<QTreeWidgetItem *, const QList<TLogTreeItem> *>> pending{{nullptr, &items}};
    while (!pending.empty()) {
        const auto [parent, entries] = pending.back();
        pending.pop_back();
        for (const TLogTreeItem &entry : *entries) {
            auto *item = parent ? new QTreeWidgetItem(parent, {entry.label}) : new QTreeWidgetItem(tree, {entry.label});
            if (!entry.children.isEmpty())
                pending.push_back({item, &entry.children});
        }
    }
}

} // namespace

TLogPanel::TLogPanel(TEventLog *log, QWidget *parent)
    : TPanel(QStringLiteral("PanelLog"), parent)
    , SaveFileName(TEventLog::DefaultFileName())
    , fLog(log)
{
    setFixedHeight(100);
    const QFont font = ArialPixels(12);

    ListBoxLogFile = new QListWidget(this);
    ListBoxLogFile->setObjectName(QStringLiteral("ListBoxLogFile"));
    ListBoxLogFile->setFont(font);
    ListBoxLogFile->setUniformItemSizes(true);
    ListBoxLogFile->setContextMenuPolicy(Qt::CustomContextMenu);

    MemohttpResponse = new QPlainTextEdit(this);
    MemohttpResponse->setObjectName(QStringLiteral("MemohttpResponse"));
    MemohttpResponse->setReadOnly(true);
    MemohttpResponse->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemohttpResponse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemohttpResponse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemohttpResponse->setFont(font);

    TreeViewLog = new QTreeWidget(this);
    TreeViewLog->setObjectName(QStringLiteral("TreeViewLog"));
    TreeViewLog->setHeaderHidden(true);
    TreeViewLog->setIndentation(19);
    TreeViewLog->setFont(font);

    SplitterLogDetail = new QSplitter(Qt::Horizontal, this);
    SplitterLogDetail->setObjectName(QStringLiteral("SplitterLogDetail"));
    SplitterLogDetail->setHandleWidth(5);
    SplitterLogDetail->setChildrenCollapsible(false);
    SplitterLogDetail->addWidget(ListBoxLogFile);
    SplitterLogDetail->addWidget(MemohttpResponse);
    SplitterLogDetail->addWidget(TreeViewLog);
    SplitterLogDetail->handle(1)->setObjectName(QStringLiteral("SplitterLogDetail1"));
    SplitterLogDetail->handle(2)->setObjectName(QStringLiteral("SplitterLogDetail2"));
    SplitterLogDetail->setStretchFactor(0, 0);
    SplitterLogDetail->setStretchFactor(1, 1);
    SplitterLogDetail->setStretchFactor(2, 0);
    SplitterLogDetail->setSizes({700, 400, 350});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SplitterLogDetail);

    PopupMenuLogFiles = new QMenu(this);
    PopupMenuLogFiles->setObjectName(QStringLiteral("PopupMenuLogFiles"));
    PopupSave = PopupMenuLogFiles->addAction(QStringLiteral("Save"));
    PopupSave->setObjectName(QStringLiteral("PopupSave"));
    connect(PopupSave, &QAction::triggered, this, [this] {
        QString error;
        if (!PopupSaveClick(&error))
            Q_EMIT SaveFailed(error);
    });
    connect(ListBoxLogFile, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenuLogFiles->popup(ListBoxLogFile->viewport()->mapToGlobal(at)); });

    // The panel shows every line since the start, also those logged before it was made.
    for (const QString &line : fLog->Lines())
        AddLine(line);
    connect(fLog, &TEventLog::LineAdded, this, &TLogPanel::AddLine);
}

void TLogPanel::AddLine(const QString &line)
{
    ListBoxLogFile->addItem(line);
    if (isVisible())
        ListBoxLogFile->scrollToBottom();
}

void TLogPanel::SetAnswerText(const QString &text)
{
    MemohttpResponse->setPlainText(text);
}

void TLogPanel::ShowAnswerTree(const QDomDocument &document)
{
    TreeViewLog->clear();
    AddTreeItems(TreeViewLog, TEventLog::BuildAnswerTree(document.childNodes()));
}

bool TLogPanel::PopupSaveClick(QString *error)
{
    // The memo's lines as it holds them.
    const QString answer = MemohttpResponse->toPlainText();
    QStringList answerLines;
    if (!answer.isEmpty())
        answerLines = answer.split(QLatin1Char('\n'));
    return fLog->SaveToFile(SaveFileName, answerLines, error);
}
