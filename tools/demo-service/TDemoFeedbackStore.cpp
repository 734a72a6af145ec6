#include "TDemoFeedbackStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QAtomicInt ConnectionNumber;

struct TColumnRange
{
    int first;
    int last;
    const char *prefix;
};

// Rating members and the report's columns for them.
constexpr TColumnRange Ratings[] = {
    {11, 16, "CourseContent_"}, {21, 25, "Trainer_"},       {31, 33, "CourseDocumentation_"},
    {41, 45, "Organization_"},  {51, 51, "Overallrating_"},
};

const char *const CheckBoxColumns[] = {"Source_Internet", "Source_Superior", "Source_CourseBrochure", "Source_Project",
                                       "Source_Other"};
const char *const CommentColumns[] = {"FurtherComments_TextLiked", "FurtherComments_TextImprove",
                                      "FurtherComments_TextAddDelete", "FurtherComments_TextSuggestions"};

const char *const ClassColumns[] = {"ClassTrainer", "ClassCode",          "ClassType",
                                    "ClassName",    "ClassStartDateTime", "ClassEndDateTime"};

} // namespace

TDemoFeedbackStore::TDemoFeedbackStore(const QString &path)
    : fPath(path)
    , fConnection(QStringLiteral("demo-report-%1").arg(ConnectionNumber.fetchAndAddRelaxed(1)))
{}

TDemoFeedbackStore::~TDemoFeedbackStore()
{
    if (QSqlDatabase::contains(fConnection)) {
        QSqlDatabase::database(fConnection, false).close();
        QSqlDatabase::removeDatabase(fConnection);
    }
}

QString TDemoFeedbackStore::ColumnOf(const QString &member)
{
    if (!member.startsWith(QLatin1String("Field")))
        return QString();
    bool ok = false;
    const int number = member.mid(5).toInt(&ok);
    if (!ok)
        return QString();
    for (const TColumnRange &range : Ratings) {
        if (number >= range.first && number <= range.last)
            return QLatin1String(range.prefix) + QString::number(number - range.first + 1);
    }
    if (number >= 61 && number <= 65)
        return QLatin1String(CheckBoxColumns[number - 61]);
    if (number >= 66 && number <= 69)
        return QLatin1String(CommentColumns[number - 66]);
    return QString();
}

QStringList TDemoFeedbackStore::Columns()
{
    QStringList columns{QStringLiteral("ReceivedDateTime"), QStringLiteral("UserName"), QStringLiteral("EnrollmentId")};
    for (const char *column : ClassColumns)
        columns << QLatin1String(column);
    for (const QString &member : TDemoFeedbackCheck::MemberNames()) {
        const QString column = ColumnOf(member);
        if (!column.isEmpty())
            columns << column;
    }
    return columns;
}

bool TDemoFeedbackStore::Open(QString *error) const
{
    QSqlDatabase db = QSqlDatabase::contains(fConnection)
                          ? QSqlDatabase::database(fConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), fConnection);
    if (db.isOpen())
        return true;
    QDir().mkpath(QFileInfo(fPath).absolutePath());
    db.setDatabaseName(fPath);
    if (!db.open()) {
        *error = QStringLiteral("Cannot open the report database %1: %2").arg(fPath, db.lastError().text());
        return false;
    }
    // Every column but the key is text, as the report reads them; ratings hold "0" to "5".
    QStringList definitions{QStringLiteral("Id INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const QString &column : Columns())
        definitions << QLatin1Char('[') + column + QStringLiteral("] TEXT NOT NULL DEFAULT ''");
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS [%1] (%2)")
                         .arg(QLatin1String(Table), definitions.join(QStringLiteral(", "))))) {
        *error = QStringLiteral("Cannot create the table %1 in %2: %3")
                     .arg(QLatin1String(Table), fPath, create.lastError().text());
        db.close();
        return false;
    }
    return true;
}

bool TDemoFeedbackStore::Append(const TDemoUser &user, const TDemoClass &theClass,
                                const QList<TDemoFeedbackCheck::Field> &fields, QString *error,
                                const QDateTime &received) const
{
    if (!Open(error))
        return false;
    const QString format = QLatin1String(DateFormat);
    QHash<QString, QString> values{
        {QStringLiteral("ReceivedDateTime"), received.toString(format)},
        {QStringLiteral("UserName"), user.Name},
        {QStringLiteral("ClassTrainer"), theClass.Trainer},
        {QStringLiteral("ClassCode"), theClass.Code},
        {QStringLiteral("ClassType"), theClass.ClassTypeName},
        {QStringLiteral("ClassName"), theClass.Name},
        {QStringLiteral("ClassStartDateTime"), theClass.Start.toString(format)},
        {QStringLiteral("ClassEndDateTime"), theClass.End.toString(format)},
    };
    for (const auto &[name, value] : fields) {
        if (name == QLatin1String("EnrollmentId"))
            values.insert(QStringLiteral("EnrollmentId"), value);
        else if (const QString column = ColumnOf(name); !column.isEmpty())
            values.insert(column, value);
    }
    // Members the client left out read as not rated, not ticked, no comment.
    const QStringList columns = Columns();
    QStringList quoted;
    QStringList placeholders;
    for (const QString &column : columns) {
        quoted << QLatin1Char('[') + column + QLatin1Char(']');
        placeholders << QStringLiteral("?");
    }
    QSqlQuery insert(QSqlDatabase::database(fConnection, false));
    insert.prepare(
        QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
            .arg(QLatin1String(Table), quoted.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    for (const QString &column : columns) {
        const bool numeric = column.contains(QLatin1Char('_')) && !column.startsWith(QLatin1String("FurtherComments"));
        const QString value = values.value(column);
        insert.addBindValue(!value.isEmpty() ? value : numeric ? QStringLiteral("0") : QStringLiteral(""));
    }
    if (!insert.exec()) {
        *error = QStringLiteral("Cannot file the evaluation in %1: %2").arg(fPath, insert.lastError().text());
        return false;
    }
    return true;
}

int TDemoFeedbackStore::Count(QString *error) const
{
    if (!Open(error))
        return -1;
    QSqlQuery query(QSqlDatabase::database(fConnection, false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(Table))) || !query.next()) {
        *error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}
