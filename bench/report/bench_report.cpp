// The feedback report on an SQLite database of 20,000 evaluations (200 classes, 20 trainers): the activation
// (connect and the four lists) and a search over everything, as the administrator and as one trainer, beside a
// bare QSqlQuery loop that reads the same rows. Prints the median of several runs.
#include "TReportFixture.h"
#include "platform/QuenvarConstants.h"
#include "report/TReportColumns.h"
#include "report/TReportDataSource.h"
#include "report/TTrainerFeedback.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <ctime>

namespace {

// Runs is odd, so the index Runs / 2 = 3 in Median picks the middle of the seven sorted values.
constexpr int Runs = 7;

// Returns the processor time the whole process has used, in milliseconds, from the POSIX
// per-process clock. For example, 2 s and 500000 ns give 2000.5 ms.
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Median wall time and median processor time of the runs: on a shared machine the processor time shows the
// work itself, the wall time adds the waiting for a core.
struct TFigure
{
    double Wall = 0;
    double Cpu = 0;
    QString Text() const
    {
        // Prints one decimal for each figure. For example, Wall 12.34 and Cpu 10.0 print as "12.3
        // ms (cpu 10.0 ms)".
        return QString::number(Wall, 'f', 1) + QLatin1String(" ms (cpu ") + QString::number(Cpu, 'f', 1) +
               QLatin1String(" ms)");
    }
};

// Calls work Runs times and times each call twice: by wall clock through QElapsedTimer and by
// process processor time through CpuMs.
template<typename Work>
TFigure Median(Work work)
{
    QList<double> walls, cpus;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        const double cpu = CpuMs();
        timer.start();
        work();
        walls << timer.nsecsElapsed() / 1e6;
        cpus << CpuMs() - cpu;
    }
    // The two lists are sorted separately, so the wall median and the cpu median can come from
    // different runs.
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[Runs / 2], cpus[Runs / 2]};
}

// Builds 200 classes of 100 students each, 20,000 rows in all. Class n belongs to trainer n % 20,
// so "Trainer 07" owns classes 7, 27, …, 187, which is ten classes and 1,000 rows.
QList<TFixtureRow> Rows()
{
    QList<TFixtureRow> rows;
    // Rows relies on the order of SearchColumns: the first RatingColumnCount names are ratings,
    // and the name right after them takes the comment.
    const QStringList columns = [] {
        QStringList names;
        for (const char *column : TReportColumns::SearchColumns())
            names << QLatin1String(column);
        return names;
    }();
    const QDateTime now = QDateTime::currentDateTime();
    for (int classNo = 0; classNo < 200; ++classNo) {
        // The number is zero-padded to two digits, so class 7 and class 27 both give "Trainer 07".
        const QString trainer = QStringLiteral("Trainer %1").arg(classNo % 20, 2, 10, QLatin1Char('0'));
        // Class n starts (n % 300) + 1 days back, which is at most 200 days, inside the 366-day
        // search window.
        const QDateTime start(now.date().addDays(-(classNo % 300) - 1), QTime(9, 0));
        for (int student = 0; student < 100; ++student) {
            TFixtureRow row{trainer,
                            QStringLiteral("QU-%1").arg(classNo % 60),
                            classNo % 3 == 0 ? QStringLiteral("VC") : QStringLiteral("ILT"),
                            QStringLiteral("Class %1").arg(classNo),
                            start,
                            start.addSecs(8 * 3600),
                            {}};
            for (int c = 0; c < TReportColumns::RatingColumnCount(); ++c)
                row.Values.insert(columns[c], QString::number((student + c + classNo) % 6));
            // Only every fourth student (0, 4, 8, …) gets a comment, so each class has 25
            // comments.
            if (student % 4 == 0)
                row.Values.insert(columns[TReportColumns::RatingColumnCount()],
                                  QStringLiteral("Comment %1 of class %2").arg(student).arg(classNo));
            rows << row;
        }
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    // Settings written during the run go into the temporary directory, which is removed when dir
    // leaves scope at the end of main.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    // The offscreen platform lets QApplication start without a display. A platform the caller
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = dir.filePath(QStringLiteral("report.sqlite"));
    QString error;
    if (!TReportFixture::Create(path, Rows(), &error)) {
        out << "could not make the database: " << error << Qt::endl;
        // A database that cannot be built ends the bench with status 0 after the reason is
        // printed.
        return 0;
    }
    TReportFixture::UseSqliteFile(path);
    // The search covers the last 366 days up to today.
    const QDate from = QDate::currentDate().addDays(-366);
    const QDate to = QDate::currentDate();

    out << "report database: 20000 evaluations, 200 classes, 20 trainers (SQLite)" << Qt::endl;
    // The first pass runs as the administrator and the second as one trainer. Each pass gets its
    // own report widget.
    for (const QString &user :
         {QString::fromLatin1(QuenvarConstants::ReportAdministratorName), QStringLiteral("Trainer 07")}) {
        TTrainerFeedback report;
        report.ShowError = [&out](const QString &text) { out << "error: " << text << Qt::endl; };
        report.TrainerName = user;
        // FormActivate is called Runs times on the same widget.
        const TFigure activation = Median([&] { report.FormActivate(); });
        report.findChild<QDateEdit *>(QStringLiteral("ClassStartDate"))->setDate(from);
        QString caption;
        const TFigure search = Median([&] {
            report.PanelLoginContinueClick();
            // Only the title after the last run survives, and it is printed in brackets beside the
            // search figure.
            caption = report.windowTitle();
        });
        // The same statement and rows, read by a bare loop.
        TReportDataSource &source = report.DataSource();
        // The filter is read after the search, so the bare loop prepares the same statement with
        // the same filter and dates.
        TReportFilter filter = report.CurrentFilter();
        qint64 cells = 0;
        const TFigure bare = Median([&] {
            // Each run reads through the report's own connection and turns every cell into a
            // string. The string lengths are summed into cells, which lives outside the lambda. A
            // failed prepare or exec ends that run early.
            QSqlQuery query(QSqlDatabase::database(source.ConnectionName()));
            if (!source.PrepareSearch(query, filter, from, to) || !query.exec())
                return;
            const int columns = int(TReportColumns::SearchColumns().size());
            while (query.next()) {
                for (int c = 0; c < columns; ++c)
                    cells += query.value(c).toString().size();
            }
        });
        // The ratio divides search cpu by bare cpu. For example, 30 ms and 12 ms give 2.50. It
        // prints 0 when bare cpu is 0.
        out << (user.startsWith(QLatin1String("Trainer")) ? "one trainer  " : "administrator") << ": activation "
            << activation.Text() << ", search " << search.Text() << " [" << caption << "], bare query loop "
            << bare.Text() << ", search/bare (cpu) "
            << QString::number(bare.Cpu > 0 ? search.Cpu / bare.Cpu : 0, 'f', 2) << Qt::endl;
    }
    return 0;
}
