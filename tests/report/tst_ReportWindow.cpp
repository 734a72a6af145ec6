// The main window's side of the report: the report is made with the other dialogs, and the Course Evaluation
// action refuses a screen smaller than the report with the information box naming the computer and the screen.
#include "TWindowTestSupport.h"
#include "app/TQuenuCloudMain.h"
#include "dialogs/TModalRunner.h"
#include "report/TTrainerFeedback.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSysInfo>
#include <QTest>

class TestReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { TModalRunner::SetHook(nullptr); }

    void smallScreenIsRefused()
    {
        TWindowTestSupport::ResetSettings();
        QList<QPointer<QObject>> logins;
        auto window = TWindowTestSupport::NewWindow(&logins);
        window->CreateDialogs();
        QVERIFY(window->TrainerFeedback);
        QVERIFY(window->TrainerFeedback->isHidden());
        const QSize screen = window->screen()->size();
        QVERIFY2(screen.width() <= TTrainerFeedback::ClientWidth, "the test needs a screen smaller than the report");
        // Even this computer's own name as the prefix does not open the report on a small screen.
        TWindowTestSupport::WriteSetting(QStringLiteral("ReportComputerPrefixes"), QSysInfo::machineHostName());
        QStringList shown;
        TModalRunner::SetHook([&](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                shown << box->text();
            else
                shown << dialog->objectName();
            dialog->reject();
        });
        window->Components.ActionTrainerFeedback->trigger();
        const QString expected = QStringLiteral("Feedback could not be displayed on %1 (%2x%3).")
                                     .arg(QSysInfo::machineHostName().toLower())
                                     .arg(screen.width())
                                     .arg(screen.height());
        QCOMPARE(shown, QStringList{expected});
        QVERIFY(window->TrainerFeedback->isHidden());
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_ReportWindow.moc"
