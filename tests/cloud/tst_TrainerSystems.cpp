/*
 * Checks the fixed system lists per role: role names match case-sensitively, other roles get an
 * empty list, the trainer and administrator lists give 15 distinct hosts between them, and exactly
 * two entries use port 3389.
 */
#include "cloud/TTrainerSystems.h"

#include <QSet>
#include <QTest>

class TestTrainerSystems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trainerSystems();
};

void TestTrainerSystems::trainerSystems()
{
    const auto trainer = TTrainerSystems::ForRole("Trainer");
    const auto admin = TTrainerSystems::ForRole("Administrator");
    QCOMPARE(trainer.size(), 5);
    QCOMPARE(admin.size(), 10);
    QVERIFY(TTrainerSystems::ForRole("Student").isEmpty());
    QVERIFY(TTrainerSystems::ForRole("trainer").isEmpty());
    int own = 0;
    QSet<QString> hosts;
    for (const auto &system : trainer + admin) {
        QVERIFY(system.Host.endsWith(".example"));
        hosts.insert(system.Host);
        own += system.Port == 3389;
    }
    QCOMPARE(hosts.size(), 15);
    QCOMPARE(own, 2);
}

QTEST_APPLESS_MAIN(TestTrainerSystems)
#include "tst_TrainerSystems.moc"
