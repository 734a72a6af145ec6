/*
 * The feedback report dialog: a fixed filter column with two date pickers, four chained combo
 * lists and Search/OK buttons, next to a TReportArea. Each time the dialog is shown, it connects
 * through TReportDataSource on the next event-loop pass and refills the lists. Picking a trainer
 * refills the codes, then the types, then the names, and each list reads the choices above it
 * through CurrentFilter. An "all" entry marked with AllEntryRole stands for no filter. A search
 * streams rows into the area with periodic repaints, while fSearching blocks a second search, OK,
 * Escape and closing.
 */
#include "report/TTrainerFeedback.h"

#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "report/TReportArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcReportConnection)

namespace {

QLabel *FilterLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The list is not editable, so only values read from the database can be chosen. Until the first
// fill, the placeholder entry already counts as "all" through its role.
QComboBox *FilterList(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setMinimumContentsLength(20);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Until the first fill each list holds one "all" entry.
    list->addItem(QStringLiteral("_Alle"));
    // The role, not the text, marks the entry. CurrentFilter and FillList both check it, so the
    // visible text may be in either language.
    list->setItemData(0, true, TTrainerFeedback::AllEntryRole);
    return list;
}

QDateEdit *DatePicker(const char *name, QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QPushButton *Button(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Without autoDefault, neither button becomes the dialog's default push button when it takes
    // focus.
    button->setAutoDefault(false);
    button->setMinimumHeight(32);
    return button;
}

// Restores the cursor however the work ends.
struct TBusyCursor
{
    // Qt stacks override cursors, so each instance pushes one cursor and pops one, and nested uses
    // stay balanced.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TTrainerFeedback::TTrainerFeedback(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrainerFeedback"));
    setWindowTitle(QStringLiteral("Feedback Report"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    // The "all" entry's text is settled with the program's start, from the system language.
    TReportDataSource::AllEntryText();
    // ShowError is a public member that callers may replace; until then every error goes to a
    // critical message box.
    ShowError = [this](const QString &text) {
        QMessageBox::critical(this, QStringLiteral("Quenvar University Cloud"), text);
    };
    fArea = new TReportArea(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildFilterColumn());
    // Stretch 1 gives the report area all the width left beside the filter column's fixed 257
    // pixels.
    layout->addWidget(fArea, 1);
}

TTrainerFeedback::~TTrainerFeedback() = default;

QWidget *TTrainerFeedback::BuildFilterColumn()
{
    fFilterColumn = new QWidget(this);
    fFilterColumn->setObjectName(QStringLiteral("PanelFilter"));
    fFilterColumn->setFixedWidth(257);
    fFilterColumn->setAutoFillBackground(true);
    QPalette shade = fFilterColumn->palette();
    shade.setColor(QPalette::Window, QColor(235, 237, 240));
    fFilterColumn->setPalette(shade);
    auto *column = new QVBoxLayout(fFilterColumn);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    QLabel *title = FilterLabel("LabelClassFilter", tr("Filter"), fFilterColumn);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(19);
    title->setFont(bold);
    column->addWidget(title);
    column->addSpacing(8);

    fClassStartDate = DatePicker("ClassStartDate", fFilterColumn);
    fClassEndDate = DatePicker("ClassEndDate", fFilterColumn);
    fClassTrainer = FilterList("ClassTrainer", fFilterColumn);
    fClassCode = FilterList("ClassCode", fFilterColumn);
    fClassType = FilterList("ClassType", fFilterColumn);
    fClassName = FilterList("ClassName", fFilterColumn);
    const std::pair<QLabel *, QWidget *> rows[] = {
        {FilterLabel("LabelClassStartDate", tr("Start:"), fFilterColumn), fClassStartDate},
        {FilterLabel("LabelClassEndDate", tr("End:"), fFilterColumn), fClassEndDate},
        {FilterLabel("LabelClassTrainer", tr("Trainer:"), fFilterColumn), fClassTrainer},
        {FilterLabel("LabelClassCode", tr("Code:"), fFilterColumn), fClassCode},
        {FilterLabel("LabelClassTyp", tr("Type:"), fFilterColumn), fClassType},
        {FilterLabel("LabelClassName", tr("Class:"), fFilterColumn), fClassName},
    };
    for (const auto &[label, field] : rows) {
        column->addWidget(label);
        column->addWidget(field);
        column->addSpacing(6);
    }
    column->addStretch(1);
    fSearch = Button("PanelLoginContinue", tr("Search"), fFilterColumn);
    fOK = Button("PanelOK", QStringLiteral("OK"), fFilterColumn);
    column->addWidget(fSearch);
    column->addWidget(fOK);

    // activated fires only on a user's choice, not on setCurrentIndex, so the Fill methods never
    // trigger these handlers while they refill.
    connect(fClassTrainer, &QComboBox::activated, this, &TTrainerFeedback::ClassTrainerChange);
    connect(fClassCode, &QComboBox::activated, this, &TTrainerFeedback::ClassCodeChange);
    connect(fClassType, &QComboBox::activated, this, &TTrainerFeedback::ClassTypeChange);
    connect(fSearch, &QPushButton::clicked, this, &TTrainerFeedback::PanelLoginContinueClick);
    connect(fOK, &QPushButton::clicked, this, &TTrainerFeedback::PanelOKClick);
    return fFilterColumn;
}

QSize TTrainerFeedback::OuterSize() const
{
    const QSize frame = frameGeometry().size();
    // A created window whose frame differs from its client size has had its frame reported. Before
    // that, the estimate is used, so 1661x861 gives 1677x900.
    if (testAttribute(Qt::WA_WState_Created) && frame != size())
        return frame;
    // A dialog frame of the common desktop themes: borders and title bar.
    return size() + QSize(16, 39);
}

void TTrainerFeedback::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window has painted: the connection may take a few seconds.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            FormActivate();
    });
}

void TTrainerFeedback::AddAllEntry(QComboBox *list)
{
    list->addItem(TReportDataSource::AllEntryText());
    list->setItemData(list->count() - 1, true, AllEntryRole);
}

TReportFilter TTrainerFeedback::CurrentFilter() const
{
    // An index below zero means the list is empty. For example, trainer "T1" with every other list
    // on "all" gives {"T1", nullopt, nullopt, nullopt}.
    auto value = [](const QComboBox *list) -> std::optional<QString> {
        const int index = list->currentIndex();
        if (index < 0 || list->itemData(index, AllEntryRole).toBool())
            return std::nullopt;
        return list->itemText(index);
    };
    return {value(fClassTrainer), value(fClassCode), value(fClassType), value(fClassName)};
}

void TTrainerFeedback::FormActivate()
{
    TBusyCursor busy;
    // The error is cleared first, so only the first failure of this activation is shown.
    fListError.clear();
    // The settings are read again on every showing, so changed connection settings take effect
    // without a restart.
    const SettingsStore settings;
    if (fSource.Connect(TReportConnectionParts::FromSettings(settings))) {
        // The trainer list is filled first because the other fills read its selection through
        // CurrentFilter.
        FillTrainerList();
        FillClassCodeList();
        FillClassNameList();
        FillClassTypeList();
    } else {
        // Not shown here: the lists keep their entries and the next search reports the failure.
        qCWarning(lcReportConnection).noquote() << "report database not connected:" << fSource.LastError();
    }
    const QDate today = QDate::currentDate();
    // Both pickers allow the last 366 days up to today, and the start defaults to a week ago.
    for (QDateEdit *picker : {fClassStartDate, fClassEndDate})
        picker->setDateRange(today.addDays(-366), today);
    fClassStartDate->setDate(today.addDays(-7));
    fClassEndDate->setDate(today);
    // The error is copied and cleared before it is shown, so the next activation starts with no
    // error even though the message box runs its own event loop.
    if (!fListError.isEmpty()) {
        const QString error = fListError;
        fListError.clear();
        ShowError(error);
    }
}

void TTrainerFeedback::FillTrainerList()
{
    fClassTrainer->clear();
    // A user who is not the administrator gets a single entry with their own name, no "all" entry
    // and no database read, so CurrentFilter always filters by that name.
    if (!TReportDataSource::IsAdministrator(TrainerName)) {
        // Every other trainer sees only the evaluations filed under their own name.
        fClassTrainer->addItem(TrainerName);
        fClassTrainer->setCurrentIndex(0);
        return;
    }
    AddAllEntry(fClassTrainer);
    QStringList trainers;
    const bool ok = fSource.ListValues(TReportDataSource::TList::Trainer, TReportFilter(), &trainers);
    fClassTrainer->addItems(trainers);
    const int own = fClassTrainer->findText(TrainerName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Index 0 is the "all" entry. If the administrator's exact name is missing (-1), the selection
    // falls back to "all".
    fClassTrainer->setCurrentIndex(own > 0 ? own : 0);
    Report(ok);
}

void TTrainerFeedback::FillList(QComboBox *list, TReportDataSource::TList kind)
{
    // The current choice is kept. An empty list or the "all" entry counts as "all"; otherwise the
    // text is looked up again after the refill.
    const bool wasAll = list->currentIndex() < 0 || list->currentData(AllEntryRole).toBool();
    const QString remembered = list->currentText();
    QStringList values;
    // The filter is read before clear(), while the lists still show the user's choices.
    const bool ok = fSource.ListValues(kind, CurrentFilter(), &values);
    list->clear();
    AddAllEntry(list);
    list->addItems(values);
    int index = 0;
    if (!wasAll) {
        // The search starts at 1 to skip the "all" entry and ignores letter case, so a kept "abc"
        // selects a refilled "ABC". If the value is gone, the list falls back to "all".
        for (int i = 1; i < list->count(); ++i) {
            if (list->itemText(i).compare(remembered, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        }
    }
    list->setCurrentIndex(index);
    Report(ok);
}

void TTrainerFeedback::Report(bool ok)
{
    // Only the first failure is kept; later failures in the same chain do not replace it.
    if (!ok && fListError.isEmpty())
        fListError = fSource.LastError();
}

void TTrainerFeedback::FillClassCodeList()
{
    FillList(fClassCode, TReportDataSource::TList::ClassCode);
}

void TTrainerFeedback::FillClassTypeList()
{
    FillList(fClassType, TReportDataSource::TList::ClassType);
}

void TTrainerFeedback::FillClassNameList()
{
    FillList(fClassName, TReportDataSource::TList::ClassName);
}

void TTrainerFeedback::ClassTrainerChange()
{
    // The chain runs trainer, then code, then type, then name, and each refill sees the choices
    // already settled above it.
    FillClassCodeList();
    ClassCodeChange();
}

void TTrainerFeedback::ClassCodeChange()
{
    FillClassTypeList();
    ClassTypeChange();
}

void TTrainerFeedback::ClassTypeChange()
{
    FillClassNameList();
    // Errors are shown here because every chain started from the trainer or code list ends in this
    // method.
    if (!fListError.isEmpty()) {
        const QString error = fListError;
        fListError.clear();
        ShowError(error);
    }
}

void TTrainerFeedback::PanelLoginContinueClick()
{
    // processEvents inside the row callback can deliver a second click; this flag drops it.
    if (fSearching)
        return;
    fSearching = true;
    // Nothing in the filter column runs while the search reads: repaints still happen.
    fFilterColumn->setEnabled(false);
    bool ok = false;
    int count = 0;
    {
        TBusyCursor busy;
        fArea->Clear();
        QElapsedTimer sincePaint;
        sincePaint.start();
        ok =
            fSource.Search(CurrentFilter(), fClassStartDate->date(), fClassEndDate->date(), [&](const TReportRow &row) {
                fArea->AddRow(row);
                ++count;
                // Every RepaintInterval milliseconds (100 by default), the area publishes its rows
                // and the window handles events, so a read of 350 ms gets about three repaints.
                if (sincePaint.elapsed() >= RepaintInterval) {
                    fArea->Publish();
                    QCoreApplication::processEvents();
                    if (SearchProgressHook)
                        SearchProgressHook();
                    sincePaint.restart();
                }
            });
        if (ok)
            fArea->Publish();
        else
            fArea->Clear(); // a broken read is no result: nothing partial is left as if complete
    }
    // The column is enabled again before any error is shown, so the dialog is usable once the
    // message closes.
    fFilterColumn->setEnabled(true);
    fSearching = false;
    if (!ok) {
        ShowError(fSource.LastError());
        return;
    }
    // The row count goes into the title, for example "Feedback Report - 42 Records".
    setWindowTitle(TLanguage::Pick(
        QLatin1String("Feedback Report - ") + QString::number(count) + QLatin1String(" Records"),
        QLatin1String("Report Kursbeurteilungen - ") + QString::number(count) + QStringLiteral(" Datensätze")));
}

void TTrainerFeedback::PanelOKClick()
{
    if (!fSearching)
        accept();
}

void TTrainerFeedback::closeEvent(QCloseEvent *event)
{
    // While a search runs, its callback is still on the call stack inside this dialog, so closing
    // is refused until Search returns.
    if (fSearching)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TTrainerFeedback::reject()
{
    if (!fSearching)
        QDialog::reject();
}
