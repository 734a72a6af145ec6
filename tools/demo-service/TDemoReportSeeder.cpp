#include "TDemoReportSeeder.h"

#include <QRandomGenerator>

namespace {

// Comments as the client sends them: umlauts already written out, breaks as four spaces.
const char *const Liked[] = {"The hands-on labs", "Clear examples and a patient trainer", "",
                             "Very practical, the lab worked all week", "Groesse der Gruppe war ideal"};
const char *const Improve[] = {"", "More breaks", "The lab started late on day one",
                               "Slides and lab guide differ in places", "Mehr Zeit fuer die Uebungen"};
const char *const AddDelete[] = {"", "Add automation with scripts", "Less theory on day one    more on day three"};
const char *const Suggestions[] = {"", "Thank you!", "Offer an advanced follow-up course"};

template<std::size_t N>
QString Pick(const char *const (&texts)[N], QRandomGenerator &random)
{
    return QString::fromLatin1(texts[random.bounded(int(N))]);
}

QString Rating(QRandomGenerator &random)
{
    // Mostly good, now and then poor or not rated.
    static const int weights[] = {0, 1, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5};
    return QString::number(weights[random.bounded(int(std::size(weights)))]);
}

} // namespace

TDemoReportSeeder::TDemoReportSeeder(const TDemoUserTable &users, const TDemoClassPlan &plan)
    : fUsers(users)
    , fPlan(plan)
{}

int TDemoReportSeeder::Seed(const TDemoFeedbackStore &store, int count, const QDateTime &now, bool force,
                            QString *error) const
{
    const int existing = store.Count(error);
    if (existing < 0)
        return -1;
    if (existing > 0 && !force)
        return 0;
    QRandomGenerator random(4711);
    const QList<TDemoUser> &users = fUsers.Users();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        // Classes of some week in the past, the first ones of the last few days (the report shows the last week at
        // first), seen by one of the accounts (a trainer also sees the class he trains).
        const TDemoUser &user = users.at(i % users.size());
        const QDateTime then = now.addDays(-7 * (i / 4) - 1 - random.bounded(5));
        QList<TDemoClass> classes;
        for (const TDemoClass &c : fPlan.ClassesFor(user, then)) {
            if (c.StatusName == QLatin1String("Confirmed") && c.End <= now &&
                c.EnrollmentStatus == QLatin1String("Confirmed"))
                classes << c;
        }
        if (classes.isEmpty())
            continue;
        const TDemoClass &theClass = classes.at(random.bounded(int(classes.size())));
        QList<TDemoFeedbackCheck::Field> fields{{QStringLiteral("EnrollmentId"), theClass.EnrollmentId}};
        for (const QString &member : TDemoFeedbackCheck::MemberNames()) {
            const int number = member.mid(5).toInt();
            if (number >= 11 && number <= 51)
                fields.append({member, Rating(random)});
            else if (number >= 61 && number <= 65)
                fields.append({member, QString::number(random.bounded(3) == 0 ? 1 : 0)});
        }
        fields.append({QStringLiteral("Field66"), Pick(Liked, random)});
        fields.append({QStringLiteral("Field67"), Pick(Improve, random)});
        fields.append({QStringLiteral("Field68"), Pick(AddDelete, random)});
        fields.append({QStringLiteral("Field69"), Pick(Suggestions, random)});
        if (!store.Append(user, theClass, fields, error, theClass.End.addSecs(1800)))
            return -1;
        ++added;
    }
    return added;
}
