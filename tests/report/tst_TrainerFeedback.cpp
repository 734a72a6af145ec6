// The report window on a real SQLite file: texts in both languages, the bars and their hints, the comments, the
// caption with its count, the four lists and their cascade, failures, the search guarded against re-entry, and
// the rule for opening the report. Runs in English and in German (REPORT_TEST_GERMAN).
#include "TReportFixture.h"
#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "platform/QuenvarConstants.h"
#include "report/TRatingGauge.h"
#include "report/TReportArea.h"
#include "report/TReportColumns.h"
#include "report/TReportOpening.h"
#include "report/TTrainerFeedback.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Key under which SettingsStore keeps the report settings that these tests write and delete.
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);
const QString Admin = QLatin1String(QuenvarConstants::ReportAdministratorName);

// German runs only when REPORT_TEST_GERMAN is exactly 1; any other value, or none, means English.
bool German()
{
    return qEnvironmentVariableIntValue("REPORT_TEST_GERMAN") == 1;
}

// Picks the expected text for the running language. The German strings are UTF-8 literals, hence
// fromUtf8.
QString Lang(const char *english, const char *german)
{
    return QString::fromUtf8(German() ? german : english);
}

// Fixture row starting at 09:00, daysAgo days before today, and lasting eight hours. Dates are
// relative to today, so the rows fall into the report's default week whenever the test runs.
TFixtureRow Row(const QString &trainer, const QString &code, const QString &type, const QString &name, int daysAgo,
                const QMap<QString, QString> &values)
{
    const QDateTime start(QDate::currentDate().addDays(-daysAgo), QTime(9, 0));
    return {trainer, code, type, name, start, start.addSecs(8 * 3600), values};
}

// Three rows of one trainer lie within the last week, with codes "abc" and "ABC" differing only in
// case and one of them VC. Another trainer has a row from yesterday, and one row lies 30 days
// back, outside the default week. Overallrating_1 includes a 0, which counts as not rated.
QList<TFixtureRow> Rows()
{
    return {
        Row("Tom Trainer", "abc", "ILT", "Kelbrix Basics", 2,
            {{"CourseContent_1", "5"}, {"Overallrating_1", "5"}, {"FurtherComments_TextLiked", "Great labs"}}),
        Row("Tom Trainer", "ABC", "VC", "Kelbrix Online", 3,
            {{"CourseContent_1", "5"}, {"Overallrating_1", "0"}, {"FurtherComments_TextImprove", "More breaks"}}),
        Row("Tom Trainer", "abc", "ILT", "Kelbrix Basics", 4,
            {{"CourseContent_1", "4"}, {"Overallrating_1", "3"}, {"FurtherComments_TextLiked", "Clear examples"}}),
        Row("Tina Teach", "XYZ", "ILT", "Tovan Deep Dive", 1, {{"CourseContent_1", "3"}, {"Overallrating_1", "1"}}),
        Row("Ada Admin", "ADM", "Self-paced", "Morlet Admin", 30, {{"CourseContent_1", "2"}}),
    };
}

QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Selects text and emits activated by hand, because setCurrentIndex does not emit activated; slots
// tied to the user's choice then run as for a click. A missing text records a failure and returns
// before anything is selected.
void Choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

// Puts a view in the table's place whose column fails while the third row is read (SQLite's integer overflow).
bool BreakColumn(const QString &path, const QString &broken, QString *error)
{
    // Rebuilds the table's column list in order, the fixed class columns followed by every search
    // column, so the view has the same shape as the table it replaces.
    QStringList columns{"Id",        "ClassTrainer",       "ClassCode",       "ClassType",
                        "ClassName", "ClassStartDateTime", "ClassEndDateTime"};
    for (const char *column : TReportColumns::SearchColumns())
        columns << QLatin1String(column);
    // broken must be in the list, or indexOf gives -1. The comparison holds whenever it can be
    // computed, so the column keeps its value. For Id 3, however, abs gets the most negative
    // 64-bit integer, which SQLite reports as an integer overflow.
    columns[int(columns.indexOf(broken))] =
        QStringLiteral("CASE WHEN abs(Id - 3 - 9223372036854775807 - 1) >= 0 THEN %1 END AS %1").arg(broken);
    // Renaming the table and creating a view under its old name lets the report's queries run
    // unchanged while they read through the failing expression.
    return TReportFixture::Execute(path,
                                   {QStringLiteral("ALTER TABLE ReportFeedback RENAME TO Stored"),
                                    QLatin1String("CREATE VIEW ReportFeedback AS SELECT ") +
                                        columns.join(QLatin1String(", ")) + QLatin1String(" FROM Stored")},
                                   error);
}

} // namespace

// Drives TTrainerFeedback against SQLite fixture files. Errors the report would show are collected
// in fErrors, so each test can count and inspect them.
class TestTrainerFeedback : public QObject
{
    Q_OBJECT

private:
    // Holds every fixture file of the run; it is removed with its files when the test object goes.
    QTemporaryDir fDir;
    QString fPath;
    // Texts handed to the report's ShowError since the last init.
    QStringList fErrors;

    // Gives each test its own report for trainer. ShowError is replaced, so no message box appears
    // and each error is recorded in order.
    std::unique_ptr<TTrainerFeedback> NewReport(const QString &trainer)
    {
        auto report = std::make_unique<TTrainerFeedback>();
        report->ShowError = [this](const QString &text) { fErrors << text; };
        report->TrainerName = trainer;
        return report;
    }
    // findChild searches all descendants by object name and returns null when none of type T has
    // that name.
    template<typename T>
    static T *Find(QObject *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The translator must load and its language must match REPORT_TEST_GERMAN, or every Lang
        // expectation would compare against the wrong language. The main fixture is written once
        // and shared by all tests.
        QVERIFY(TLanguage::InstallTranslator());
        QCOMPARE(TLanguage::IsGerman(), German());
        fPath = fDir.filePath(QStringLiteral("report.sqlite"));
        QString error;
        QVERIFY2(TReportFixture::Create(fPath, Rows(), &error), qPrintable(error));
    }
    void init()
    {
        fErrors.clear();
        // Points the report back at the main fixture before every test, since some tests switch to
        // their own broken copies.
        TReportFixture::UseSqliteFile(fPath);
    }

    // Each row names a widget and its expected text in the running language. "item 3.1" shares its
    // English text with item 2.1 but not its German text.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("end") << "LabelClassEndDate" << Lang("End:", "Ende:");
        QTest::newRow("code") << "LabelClassCode" << Lang("Code:", "Kurs:");
        QTest::newRow("class") << "LabelClassName" << Lang("Class:", "Klasse:");
        QTest::newRow("search") << "PanelLoginContinue" << Lang("Search", "Suchen");
        QTest::newRow("section 1") << "Label10" << Lang("  1. Course contents", "  1. Kursinhalt");
        QTest::newRow("item 2.1") << "Label21"
                                  << Lang("- Presentation of course contents and course goals",
                                          "- Vermittlung des Kursinhaltes und der Kursziele");
        QTest::newRow("item 3.1, same English text")
            << "Label31" << Lang("- Presentation of course contents and course goals", "- Qualität, Zweckmäßigkeit");
        QTest::newRow("item 4.3") << "Label43"
                                  << Lang("- Helpfulness of our staff", "- Hilfsbereitschaft userer Mitarbeitenden");
        QTest::newRow("question 65") << "Label65"
                                     << Lang("Do you have any further comments/suggestions?",
                                             "Hier ist Platz für weitere Anmerkungen:");
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        auto report = NewReport(QStringLiteral("Tom Trainer"));
        // Every row also checks the window size and the caption without a count, which reads
        // "Feedback Report" in both languages before any search.
        QCOMPARE(report->size(), QSize(1661, 861));
        QCOMPARE(report->windowTitle(), QStringLiteral("Feedback Report"));
        QWidget *widget = report->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // The search entry is a QPushButton and the other names are labels; qobject_cast decides
        // which text to read.
        const QString text = qobject_cast<QLabel *>(widget) ? static_cast<QLabel *>(widget)->text()
                                                            : static_cast<QPushButton *>(widget)->text();
        QCOMPARE(text, expected);
    }

    // ratings are fed in one by one. hint is both the tool tip and the panel text, percent is the
    // bar's fill relative to its maximum, and count is the number of valid ratings.
    void bars_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("count");
        // 5+5+4+3 = 17 over 4 gives 4.25, shown with one decimal as 4.2 and filling 85 % of the
        // bar (4.25 of 5).
        QTest::newRow("4.25 rounds to even") << QStringList{"5", "5", "4", "3"} << Lang("4.2", "4,2") << 85 << 4;
        // The 0 is left out: 5 and 4 average 4.5, which is 90 %, from 2 ratings.
        QTest::newRow("0 is not rated") << QStringList{"5", "4", "0"} << Lang("4.5", "4,5") << 90 << 2;
        // 13 / 3 = 4.333 shows as 4.3 and fills 86.7 %, which rounds to 87.
        QTest::newRow("thirds") << QStringList{"5", "4", "4"} << Lang("4.3", "4,3") << 87 << 3;
        QTest::newRow("no ratings") << QStringList{} << "" << 0 << 0;
        // Letters, 7, -2 and empty text are each rejected, leaving the bar as if nothing had been
        // added.
        QTest::newRow("not a rating") << QStringList{"x", "7", "-2", ""} << "" << 0 << 0;
        // An average of exactly 4 is shown without decimals and fills 80 %.
        QTest::newRow("whole number") << QStringList{"5", "3"} << "4" << 80 << 2;
    }
    void bars()
    {
        QFETCH(QStringList, ratings);
        QFETCH(QString, hint);
        QFETCH(int, percent);
        QFETCH(int, count);
        TRatingGauge bar(QStringLiteral("Gauge11"));
        QLabel panel(QStringLiteral("old"));
        // Called without a rating, it resets the bar and clears the panel, as the wiped "old" text
        // proves.
        TReportArea::AddRatingToGauge(&bar, &panel);
        QCOMPARE(panel.text(), QString());
        for (const QString &rating : ratings)
            TReportArea::AddRatingToGauge(&bar, &panel, rating);
        QCOMPARE(bar.toolTip(), hint);
        QCOMPARE(bar.Tag(), count);
        // Maximum may be 0 on an empty bar, so the percentage is computed only when it is
        // positive.
        QCOMPARE(bar.Maximum() > 0 ? qRound(100.0 * bar.Progress() / bar.Maximum()) : 0, percent);
        // The panel repeats the hint followed by two spaces, or stays empty.
        QCOMPARE(panel.text(), hint.isEmpty() ? QString() : hint + QLatin1String("  "));
    }

    // Searches the default week for one trainer and checks bars, panels, comments and the record
    // count, then narrows the filter until nothing matches.
    void searchShowsBarsCommentsAndCount()
    {
        auto report = NewReport(QStringLiteral("Tom Trainer"));
        report->FormActivate();
        report->PanelLoginContinueClick();
        QVERIFY2(fErrors.isEmpty(), qPrintable(fErrors.join('\n')));
        QCOMPARE(report->windowTitle(), Lang("Feedback Report - 3 Records", "Report Kursbeurteilungen - 3 Datensätze"));
        // Section 5 got 5 and 3 (the 0 does not count); item 1.1 got 5, 5 and 4.
        QCOMPARE(Find<QLabel>(report.get(), "Panel50")->text(), QStringLiteral("4  "));
        QCOMPARE(Find<TRatingGauge>(report.get(), "Gauge51")->toolTip(), QStringLiteral("4"));
        QCOMPARE(Find<TRatingGauge>(report.get(), "Gauge11")->toolTip(), Lang("4.7", "4,7"));
        QCOMPARE(Find<TRatingGauge>(report.get(), "Gauge12")->toolTip(), QString());
        QCOMPARE(Find<QLabel>(report.get(), "Panel20")->text(), QString());
        // CommentSeparator is a line of 38 dashes written after each comment.
        const QString line = TReportArea::CommentSeparator();
        QCOMPARE(line, QString(38, QLatin1Char('-')));
        // Liked comments go to Field66 and improvement comments to Field67, each closed by the
        // separator; Field69 gets none from this fixture.
        QCOMPARE(Find<QPlainTextEdit>(report.get(), "Field66")->toPlainText(),
                 QLatin1String("Great labs\n") + line + QLatin1String("\nClear examples\n") + line);
        QCOMPARE(Find<QPlainTextEdit>(report.get(), "Field67")->toPlainText(), QLatin1String("More breaks\n") + line);
        QCOMPARE(Find<QPlainTextEdit>(report.get(), "Field69")->toPlainText(), QString());

        // Nothing matches: the bars are empty again and the caption counts 0.
        Choose(Find<QComboBox>(report.get(), "ClassCode"), QStringLiteral("abc"));
        Choose(Find<QComboBox>(report.get(), "ClassType"), QStringLiteral("VC"));
        // The date is set through its property, so any date widget works. With start today, code
        // "abc" and type VC, no row matches.
        Find<QWidget>(report.get(), "ClassStartDate")->setProperty("date", QDate::currentDate());
        report->PanelLoginContinueClick();
        QCOMPARE(report->windowTitle(), Lang("Feedback Report - 0 Records", "Report Kursbeurteilungen - 0 Datensätze"));
        QCOMPARE(Find<TRatingGauge>(report.get(), "Gauge11")->toolTip(), QString());
        QCOMPARE(Find<QLabel>(report.get(), "Panel50")->text(), QString());
        QCOMPARE(Find<QPlainTextEdit>(report.get(), "Field66")->toPlainText(), QString());
    }

    // trainer is the report's user, trainers and codes are the lists after activation, and
    // selected is the preselected trainer. "all" is spelt in the running language.
    void lists_data()
    {
        QTest::addColumn<QString>("trainer");
        QTest::addColumn<QStringList>("trainers");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("codes");
        const QString all = German() ? QStringLiteral("_Alle") : QStringLiteral("_All");
        // A trainer without rows still sees only their own name, and "all" is the only code.
        QTest::newRow("trainer without rows") << "Nobody" << QStringList{"Nobody"} << "Nobody" << QStringList{all};
        QTest::newRow("trainer with rows, codes in two cases")
            << "Tom Trainer" << QStringList{"Tom Trainer"} << "Tom Trainer" << QStringList{all, "abc"};
        // The administrator gets "all" plus every trainer, with their own name preselected. The
        // codes list holds "ADM" although that row is 30 days old, so the lists are not limited to
        // the default week.
        QTest::newRow("administrator, own name preselected")
            << Admin << QStringList{all, "Tom Trainer", "Tina Teach", "Ada Admin"} << Admin << QStringList{all, "ADM"};
    }
    void lists()
    {
        QFETCH(QString, trainer);
        QFETCH(QStringList, trainers);
        QFETCH(QString, selected);
        QFETCH(QStringList, codes);
        auto report = NewReport(trainer);
        report->FormActivate();
        QVERIFY(fErrors.isEmpty());
        QCOMPARE(Items(Find<QComboBox>(report.get(), "ClassTrainer")), trainers);
        QCOMPARE(Find<QComboBox>(report.get(), "ClassTrainer")->currentText(), selected);
        QCOMPARE(Items(Find<QComboBox>(report.get(), "ClassCode")), codes);
        QCOMPARE(Find<QComboBox>(report.get(), "ClassCode")->currentIndex(), 0);
        const auto *start = Find<QWidget>(report.get(), "ClassStartDate");
        // The start date defaults to a week back and may go back 366 days; the end date cannot
        // pass today.
        QCOMPARE(start->property("date").toDate(), QDate::currentDate().addDays(-7));
        QCOMPARE(start->property("minimumDate").toDate(), QDate::currentDate().addDays(-366));
        QCOMPARE(Find<QWidget>(report.get(), "ClassEndDate")->property("maximumDate").toDate(), QDate::currentDate());
    }

    // Walks the administrator through trainer, code, type and name, checking that each choice
    // refills the lists after it.
    void cascade()
    {
        auto report = NewReport(Admin);
        report->FormActivate();
        auto *trainers = Find<QComboBox>(report.get(), "ClassTrainer");
        auto *codes = Find<QComboBox>(report.get(), "ClassCode");
        auto *types = Find<QComboBox>(report.get(), "ClassType");
        auto *names = Find<QComboBox>(report.get(), "ClassName");
        const QString all = TReportDataSource::AllEntryText();
        Choose(trainers, QStringLiteral("Tom Trainer"));
        QCOMPARE(Items(codes), (QStringList{all, "abc"}));
        // The trainer's code list merges "abc" and "ABC", while the type list keeps both ILT and
        // VC.
        QCOMPARE(Items(types), (QStringList{all, "ILT", "VC"}));
        Choose(codes, QStringLiteral("abc"));
        Choose(types, QStringLiteral("VC"));
        // Code "abc" with type VC leaves one class name, which comes from the "ABC" row, so the
        // code filter ignores case here too.
        QCOMPARE(Items(names), (QStringList{all, "Kelbrix Online"}));
        // A chosen class is reported whatever the date range.
        Choose(names, QStringLiteral("Kelbrix Online"));
        // Start today excludes that row by date, yet it is counted because a class name is chosen.
        Find<QWidget>(report.get(), "ClassStartDate")->setProperty("date", QDate::currentDate());
        report->PanelLoginContinueClick();
        QCOMPARE(report->windowTitle(), Lang("Feedback Report - 1 Records", "Report Kursbeurteilungen - 1 Datensätze"));
        // Choices survive a refill when their text is still there, and fall back to "all" when not.
        Choose(trainers, QStringLiteral("Tom Trainer"));
        // Choosing the same trainer again refills the lists; the chosen code and name survive
        // because their texts are still listed.
        QCOMPARE(codes->currentText(), QStringLiteral("abc"));
        QCOMPARE(names->currentText(), QStringLiteral("Kelbrix Online"));
        // This trainer has neither the chosen code nor the chosen name, so both fall back to index
        // 0, the "all" entry.
        Choose(trainers, QStringLiteral("Tina Teach"));
        QCOMPARE(Items(codes), (QStringList{all, "XYZ"}));
        QCOMPARE(codes->currentIndex(), 0);
        QCOMPARE(names->currentIndex(), 0);
        // The next showing preselects the administrator again.
        report->FormActivate();
        // Activating again resets the trainer to the administrator and the codes to that
        // trainer's.
        QCOMPARE(trainers->currentText(), Admin);
        QCOMPARE(Items(codes), (QStringList{all, "ADM"}));
    }

    // Points the database setting at a file that does not exist and sets a password. Only the
    // search may report the failure, once, naming the file and hiding the password.
    void unreachableDatabase()
    {
        SettingsStore().WriteString(Key, QStringLiteral("ReportDatabaseName"), fDir.filePath("gone.sqlite"));
        SettingsStore().WriteString(Key, QStringLiteral("ReportDatabasePassword"), QStringLiteral("Secret-Pass-1"));
        auto report = NewReport(QStringLiteral("Tom Trainer"));
        report->FormActivate();
        QVERIFY(fErrors.isEmpty()); // the activation stays silent
        // Never refilled: each list still holds its first entry, which means "all" whatever its text.
        QCOMPARE(Find<QComboBox>(report.get(), "ClassCode")->currentText(), QStringLiteral("_Alle"));
        // With no list refilled, every filter field is unset, so the search is not narrowed.
        const TReportFilter filter = report->CurrentFilter();
        QVERIFY(!filter.Trainer && !filter.ClassCode && !filter.ClassType && !filter.ClassName);
        report->PanelLoginContinueClick();
        // Exactly one error comes from the failed search, and the caption gains no record count.
        QCOMPARE(fErrors.size(), 1);
        QVERIFY2(fErrors[0].contains(QLatin1String("gone.sqlite")), qPrintable(fErrors[0]));
        QVERIFY(!fErrors[0].contains(QLatin1String("Secret-Pass-1")));
        QCOMPARE(report->windowTitle(), QStringLiteral("Feedback Report"));
        // Removes the password so it does not stay behind in the settings.
        SettingsStore().DeleteValue(Key, QStringLiteral("ReportDatabasePassword"));
    }

    void readErrorKeepsCaption()
    {
        // Uses its own copy, since breaking a column would spoil the shared fixture for later
        // tests.
        const QString path = fDir.filePath(QStringLiteral("broken.sqlite"));
        QString error;
        QVERIFY2(TReportFixture::Create(path, Rows(), &error), qPrintable(error));
        auto report = NewReport(QStringLiteral("Tom Trainer"));
        TReportFixture::UseSqliteFile(path);
        report->FormActivate();
        report->PanelLoginContinueClick();
        const QString caption = report->windowTitle();
        // The spaces around 3 make sure the count is checked, not some other digit in the caption.
        QVERIFY(caption.contains(QLatin1String(" 3 ")));
        // From now on the third row of Tom Trainer cannot be read.
        QVERIFY2(BreakColumn(path, QStringLiteral("Overallrating_1"), &error), qPrintable(error));
        // The second search fails on the third row. It gives one error mentioning overflow, while
        // the caption from the first search stays.
        report->PanelLoginContinueClick();
        QCOMPARE(fErrors.size(), 1);
        QVERIFY2(fErrors[0].contains(QLatin1String("overflow")), qPrintable(fErrors[0]));
        QCOMPARE(report->windowTitle(), caption);
        // Nothing of the broken read is left standing as if it were complete.
        QCOMPARE(Find<TRatingGauge>(report.get(), "Gauge11")->toolTip(), QString());
        QCOMPARE(Find<QPlainTextEdit>(report.get(), "Field66")->toPlainText(), QString());
    }

    // Breaks the code column before the first activation, so filling the lists runs into the
    // failing row.
    void listReadErrorIsShownOnce()
    {
        const QString path = fDir.filePath(QStringLiteral("broken-codes.sqlite"));
        QString error;
        QVERIFY2(TReportFixture::Create(path, Rows(), &error), qPrintable(error));
        QVERIFY2(BreakColumn(path, QStringLiteral("ClassCode"), &error), qPrintable(error));
        TReportFixture::UseSqliteFile(path);
        auto report = NewReport(Admin);
        report->FormActivate();
        // One error for the whole activation, although several lists are filled; only the code
        // list is cut short.
        QCOMPARE(fErrors.size(), 1);
        QVERIFY2(fErrors[0].contains(QLatin1String("overflow")), qPrintable(fErrors[0]));
        // The administrator's own code comes after the broken row: only the "all" entry; the other lists are
        // complete.
        QCOMPARE(Items(Find<QComboBox>(report.get(), "ClassCode")), QStringList{TReportDataSource::AllEntryText()});
        QCOMPARE(Items(Find<QComboBox>(report.get(), "ClassType")),
                 (QStringList{TReportDataSource::AllEntryText(), "Self-paced"}));
    }

    // While a search runs, it must block its own restart and any closing of the window. The hook
    // acts only on its first call, made from inside the search.
    void searchCannotBeRerunOrClosed()
    {
        auto report = NewReport(Admin);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report.get()));
        report->FormActivate();
        Choose(Find<QComboBox>(report.get(), "ClassTrainer"), TReportDataSource::AllEntryText());
        // The count of 4 below relies on the hook being reached once per row read with
        // RepaintInterval at 0.
        report->RepaintInterval = 0;
        auto *search = Find<QPushButton>(report.get(), "PanelLoginContinue");
        auto *ok = Find<QPushButton>(report.get(), "PanelOK");
        int pauses = 0;
        // On the first pause both buttons are disabled. Clicking them, reject and close must all
        // be ignored, and the window stays visible.
        report->SearchProgressHook = [&] {
            if (pauses++ > 0)
                return;
            QVERIFY(report->Searching());
            QVERIFY(!search->isEnabled());
            QVERIFY(!ok->isEnabled());
            QTest::mouseClick(search, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
            report->reject();
            report->close();
            QVERIFY(report->isVisible());
        };
        report->PanelLoginContinueClick();
        QCOMPARE(pauses, 4); // one per row of the week: the clicks did not start a second search
        QVERIFY(report->isVisible());
        QVERIFY(search->isEnabled());
        QCOMPARE(report->windowTitle(), Lang("Feedback Report - 4 Records", "Report Kursbeurteilungen - 4 Datensätze"));
        // Once the search is over, OK works again and closes the dialog as accepted.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!report->isVisible());
        QCOMPARE(report->result(), int(QDialog::Accepted));
    }

    // A computer may open the report only with a screen bigger than the 1677 x 900 window and a
    // name that starts with one of the prefixes, case ignored. A screen of exactly that size, or
    // 1600 x 900, is refused.
    void opening_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("opens");
        const QSize window(1677, 900);
        QTest::newRow("own computer, big screen") << "QVU-PC17" << QSize(1920, 1080) << true;
        QTest::newRow("five-letter prefix") << "qvlab-03" << QSize(1920, 1200) << true;
        QTest::newRow("nine-letter prefix") << "qvtrainer5" << QSize(2560, 1440) << true;
        QTest::newRow("1600 x 900 refused") << "qvu-pc17" << QSize(1600, 900) << false;
        QTest::newRow("exactly the window refused") << "qvu-pc17" << window << false;
        // "laptop-qvu" contains "qvu" but does not start with it.
        QTest::newRow("name without prefix") << "laptop-qvu" << QSize(1920, 1080) << false;
    }
    void opening()
    {
        QFETCH(QString, computer);
        QFETCH(QSize, screen);
        QFETCH(bool, opens);
        // Without the setting, the default prefixes are qvu, qvlab and qvtrainer.
        const QStringList prefixes = TReportOpening::ComputerPrefixes(SettingsStore());
        QCOMPARE(prefixes, (QStringList{"qvu", "qvlab", "qvtrainer"}));
        // The window size is passed in, so the rule is checked without building the report.
        QCOMPARE(TReportOpening::MayOpen(computer, screen, QSize(1677, 900), prefixes), opens);
    }

    void openingTextsAndPrefixSetting()
    {
        // The refusal names the computer in lower case, followed by the screen size as width x
        // height.
        QCOMPARE(TReportOpening::RefusalText(QStringLiteral("Laptop-7"), QSize(1600, 900)),
                 Lang("Feedback could not be displayed on laptop-7 (1600x900).",
                      "Feedback kann auf laptop-7 (1600x900) nicht angezeigt werden."));
        SettingsStore settings;
        // The setting is split at commas, trimmed and lower-cased, and the blank entry is dropped,
        // giving "laptop-7" and "demo".
        settings.WriteString(Key, QStringLiteral("ReportComputerPrefixes"), QStringLiteral("Laptop-7, ,demo"));
        const QStringList prefixes = TReportOpening::ComputerPrefixes(settings);
        QCOMPARE(prefixes, (QStringList{"laptop-7", "demo"}));
        // Matching ignores case, so "LAPTOP-7" starts with "laptop-7". With the setting present
        // the defaults no longer apply, so "qvu-pc17" is refused.
        QVERIFY(TReportOpening::MayOpen(QStringLiteral("LAPTOP-7"), QSize(1920, 1080), QSize(1677, 900), prefixes));
        QVERIFY(!TReportOpening::MayOpen(QStringLiteral("qvu-pc17"), QSize(1920, 1080), QSize(1677, 900), prefixes));
        // An empty setting yields no prefix at all rather than the defaults, so every computer is
        // refused.
        settings.WriteString(Key, QStringLiteral("ReportComputerPrefixes"), QString());
        QVERIFY(!TReportOpening::MayOpen(QStringLiteral("qvu-pc17"), QSize(1920, 1080), QSize(1677, 900),
                                         TReportOpening::ComputerPrefixes(settings)));
        // Deleting the value brings back the default prefixes that the opening test expects.
        settings.DeleteValue(Key, QStringLiteral("ReportComputerPrefixes"));
    }
};

QTEST_MAIN(TestTrainerFeedback)
#include "tst_TrainerFeedback.moc"
