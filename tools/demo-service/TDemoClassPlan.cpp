#include "TDemoClassPlan.h"

namespace {

// Enrolment identifiers are fixed per user and class, so an evaluation sent hours after the login still matches.
QString EnrollmentId(const TDemoUser &user, int classNumber)
{
    return QString::number(47000 + user.Id * 100 + classNumber);
}

QDateTime At(const QDate &day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

TDemoClass Common(const QString &trainer)
{
    TDemoClass c;
    c.StatusName = QStringLiteral("Confirmed");
    c.EnrollmentStatus = QStringLiteral("Confirmed");
    c.Trainer = trainer;
    c.Company = QStringLiteral("Quenvar University");
    c.Street = QStringLiteral("Campus Road");
    c.StreetNumber = QStringLiteral("12");
    c.Zip = QStringLiteral("8000");
    c.City = QStringLiteral("Learnstadt");
    c.Country = QStringLiteral("Example Land");
    c.Language = QStringLiteral("English");
    return c;
}

} // namespace

TDemoClassPlan::TDemoClassPlan(const QString &rdpHost, int rdpPort)
    : fRdpHost(rdpHost)
    , fRdpPort(rdpPort)
{}

QStringList TDemoClassPlan::EnrollmentIds(const TDemoUser &user) const
{
    QStringList ids;
    for (const TDemoClass &c : ClassesFor(user, QDateTime::currentDateTime()))
        ids << c.EnrollmentId;
    return ids;
}

QList<TDemoClass> TDemoClassPlan::ClassesFor(const TDemoUser &user, const QDateTime &now) const
{
    const QDate today = now.date();
    const QString port = QString::number(fRdpPort);
    const QString otherTrainer = QStringLiteral("Tina Teach");
    QList<TDemoClass> classes;

    // Running now: started an hour ago, accounts without ports of their own, so the default connect works.
    TDemoClass now1 = Common(otherTrainer);
    now1.Code = QStringLiteral("QU-NOW-101");
    now1.Name = QStringLiteral("Kelbrix Cloud Administration");
    now1.Description = QStringLiteral("Hands-on lab: administer the Kelbrix cloud platform.");
    now1.Start = QDateTime(today, QTime(now.time().hour(), 0)).addSecs(-3600);
    now1.End = now1.Start.addSecs(8 * 3600);
    now1.ClassTypeId = 1;
    now1.ClassTypeName = QStringLiteral("Instructor Led Training");
    now1.Thumbnail = QStringLiteral("Kelbrix.jpg");
    now1.Hostname = fRdpHost;
    now1.Port = fRdpPort;
    now1.MSTeams = QStringLiteral("https://meet.quenvar.example/j/101");
    now1.RdpDownloadAllowed = true;
    now1.Accounts = {
        {QStringLiteral("student01 (node1)"), QStringLiteral("Lab-Pass-01"), QString(), QString()},
        {QStringLiteral("student02 (node2)"), QStringLiteral("Lab-Pass-02"), QStringLiteral(""),
         QStringLiteral("student02")},
    };
    now1.DefaultRemoteUsername = now1.Accounts.constFirst().Username;
    now1.DefaultRemoteUserPassword = now1.Accounts.constFirst().Password;
    now1.EnrollmentId = EnrollmentId(user, 1);
    now1.FeedbackCode = QStringLiteral("FB-101");
    classes << now1;

    // Later this week: a virtual classroom whose accounts name their own port.
    TDemoClass week = Common(otherTrainer);
    week.Code = QStringLiteral("QU-WEEK-202");
    week.Name = QStringLiteral("Tovan Data Analytics");
    week.Description = QStringLiteral("Online course: from raw data to dashboards.");
    week.Start = At(today.addDays(2), 9);
    week.End = At(today.addDays(3), 17);
    week.ClassTypeId = 5;
    week.ClassTypeName = QStringLiteral("Virtual Classroom");
    week.Thumbnail = QStringLiteral("Tovan.jpg");
    week.Hostname = fRdpHost;
    week.Port = fRdpPort;
    week.MSTeams = QStringLiteral("https://meet.quenvar.example/j/202");
    week.Accounts = {{QStringLiteral("analyst01"), QStringLiteral("Lab-Pass-21"), port, QStringLiteral("analyst01")}};
    week.EnrollmentId = EnrollmentId(user, 2);
    week.Language = QStringLiteral("German");
    week.FeedbackCode = QStringLiteral("FB-202");
    week.ClientSettings = QStringLiteral("Feedback=1");
    classes << week;

    // Type 3 ending today: the course evaluation is offered in the built-in form.
    TDemoClass eval = Common(otherTrainer);
    eval.Code = QStringLiteral("QU-EVAL-303");
    eval.Name = QStringLiteral("Morlet Security Essentials");
    eval.Description = QStringLiteral("Last day today: please fill in the course evaluation.");
    eval.Start = At(today.addDays(-2), 9);
    eval.End = At(today, 20);
    eval.ClassTypeId = 3;
    eval.ClassTypeName = QStringLiteral("Instructor Led Training");
    eval.Thumbnail = QStringLiteral("Morlet.jpg");
    eval.Hostname = fRdpHost;
    eval.Port = fRdpPort;
    eval.Accounts = {{QStringLiteral("secure01"), QStringLiteral("Lab-Pass-31"), QString(), QString()}};
    eval.DefaultRemoteUsername = QStringLiteral("secure01");
    eval.DefaultRemoteUserPassword = QStringLiteral("Lab-Pass-31");
    eval.EnrollmentId = EnrollmentId(user, 3);
    eval.FeedbackCode = QStringLiteral("FB-303");
    eval.ClientSettings = QStringLiteral("Feedback=2");
    classes << eval;

    // The class the user trains: starts tomorrow, its trainer may connect two days before.
    if (user.Roles.contains(QStringLiteral("Trainer"))) {
        TDemoClass trained = Common(user.DisplayName);
        trained.Code = QStringLiteral("QU-TRAIN-404");
        trained.Name = QStringLiteral("Pelmira Plus Train-the-Trainer");
        trained.Description = QStringLiteral("You are the trainer of this class.");
        trained.Start = At(today.addDays(1), 9);
        trained.End = At(today.addDays(2), 17);
        trained.ClassTypeId = 1;
        trained.ClassTypeName = QStringLiteral("Instructor Led Training");
        trained.Thumbnail = QStringLiteral("Pelmira_Plus.jpg");
        trained.Hostname = fRdpHost;
        trained.Port = fRdpPort;
        trained.RdpDownloadAllowed = true;
        trained.Accounts = {
            {QStringLiteral("trainer (node0)"), QStringLiteral("Lab-Pass-40"), port, QStringLiteral("trainer")},
            {QStringLiteral("student01 (node1)"), QStringLiteral("Lab-Pass-41"), port, QStringLiteral("student01")},
            {QStringLiteral("student02 (node2)"), QStringLiteral("Lab-Pass-42"), port, QStringLiteral("student02")},
        };
        trained.DefaultRemoteUsername = QStringLiteral("trainer (node0)");
        trained.DefaultRemoteUserPassword = QStringLiteral("Lab-Pass-40");
        trained.EnrollmentId = EnrollmentId(user, 4);
        trained.ClientSettings = QStringLiteral("TrainerConnectBeforeStart=2");
        classes << trained;
    }

    // Postponed: the client does not list it.
    TDemoClass postponed = Common(otherTrainer);
    postponed.Code = QStringLiteral("QU-POST-505");
    postponed.Name = QStringLiteral("Drovix Networking");
    postponed.Description = QStringLiteral("Postponed to a later date.");
    postponed.Start = At(today.addDays(1), 9);
    postponed.End = At(today.addDays(1), 17);
    postponed.StatusName = QStringLiteral("Postponed");
    postponed.ClassTypeName = QStringLiteral("Instructor Led Training");
    postponed.Thumbnail = QStringLiteral("Drovix.jpg");
    postponed.Hostname = fRdpHost;
    postponed.Port = fRdpPort;
    postponed.EnrollmentId = EnrollmentId(user, 5);
    classes << postponed;

    // Five weeks ahead: beyond the default listing period ("Duration" 14), listed only with a longer one.
    TDemoClass later = Common(QStringLiteral("not set"));
    later.Code = QStringLiteral("QU-NEXT-606");
    later.Name = QStringLiteral("Zentil Project Management");
    later.Description = QStringLiteral("Self-paced access to the project lab.");
    later.Start = At(today.addDays(35), 8);
    later.End = At(today.addDays(63), 18);
    later.ClassTypeId = 4;
    later.ClassTypeName = QStringLiteral("Self-paced Lab");
    later.ClientSettings = QStringLiteral("\"ClassType=Access to the Project Lab\",ClassVisible=1");
    later.EnrollmentStatus = QStringLiteral("Reserved");
    later.Thumbnail = QStringLiteral("Zentil.jpg");
    later.Hostname = fRdpHost;
    later.Port = fRdpPort;
    later.EnrollmentId = EnrollmentId(user, 6);
    classes << later;

    return classes;
}
