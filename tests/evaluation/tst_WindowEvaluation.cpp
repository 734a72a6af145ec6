// The main window's course evaluation: the form made with the other dialogs, opened for a class; OK stores the
// answers in the class record and sends them, Cancel leaves the record and sends nothing.
#include "TWindowTestSupport.h"
#include "core/TEventLog.h"
#include "dialogs/TModalRunner.h"
#include "evaluation/TCourseFeedback.h"
#include "evaluation/TFeedbackSender.h"
#include "evaluation/TStarImage.h"
#include "model/tQuenuClass.h"

#include <QApplication>
#include <QDomDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Each test gets a new window with its dialogs and a class record made from the same XML, and the
// modal hook answers every dialog the window runs, so no test waits on a person.
class TestWindowEvaluation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void formMadeHiddenWithTheDialogs();
    void okStoresAndSends();
    void cancelLeavesTheRecord();
    void noClassNoForm();

private:
    // Opens the evaluation of the class; the form is answered inside its own loop.
    void Open(bool confirm);

    // Filled by NewWindow; QPointer entries turn null once the objects they watch are deleted.
    QList<QPointer<QObject>> fLogins;
    std::unique_ptr<TQuenuCloudMain> fWindow;
    QDomDocument fDocument;
    std::unique_ptr<tQuenuClass> fRecord;
    QStringList fBoxes;
    QString fTitle;
};

void TestWindowEvaluation::init()
{
    TWindowTestSupport::ResetSettings();
    // A local feedback address is written before the window is made, so the send in
    // okStoresAndSends cannot reach any other machine.
    TWindowTestSupport::WriteSetting(QStringLiteral("CloudFeedBackUrl"), QStringLiteral("http://127.0.0.1:1/feedback"));
    fWindow = TWindowTestSupport::NewWindow(&fLogins);
    fWindow->CreateDialogs();
    // The class record: enrollment 47103, language german, which gives the German title checked in
    // okStoresAndSends.
    fDocument.setContent(
        QStringLiteral("<CloudAppClassDto><EnrollmentId>47103</EnrollmentId><Language>german</Language>"
                       "<QuenuClassCode>QU-EVAL-303</QuenuClassCode></CloudAppClassDto>"));
    // Built from the document's root element; fDocument is a member and stays alive for the whole
    // test.
    fRecord = std::make_unique<tQuenuClass>(fDocument.documentElement());
    fBoxes.clear();
    fTitle.clear();
}

void TestWindowEvaluation::cleanup()
{
    // The hook captures this test object, so it is cleared before the next test installs its own.
    TModalRunner::SetHook(nullptr);
    // The window goes first, then the record it was handed.
    fWindow.reset();
    fRecord.reset();
}

void TestWindowEvaluation::Open(bool confirm)
{
    // Called for each dialog the window runs modally: message boxes are noted and accepted, and
    // every other dialog must be the feedback form.
    TModalRunner::SetHook([this, confirm](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            fBoxes << box->text();
            box->accept();
            return;
        }
        auto *form = qobject_cast<TCourseFeedback *>(dialog);
        // On failure QVERIFY returns from the lambda only; the test then fails on the checks that
        // follow.
        QVERIFY(form);
        fTitle = form->windowTitle();
        // One star is clicked in both cases; with OK, the test expects it to show up as Field51=4.
        QTest::mouseClick(form->findChild<TStarImage *>(QStringLiteral("Image514")), Qt::LeftButton);
        if (!confirm) {
            // Cancel after an answer was given, so the record staying unchanged shows that the
            // answer was thrown away.
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("ButtonCancel")), Qt::LeftButton);
            return;
        }
        // The form's scroll box is moved to its end before OK is pressed.
        QScrollBar *bar = form->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    });
    fWindow->OpenCourseEvaluation(fRecord.get());
}

void TestWindowEvaluation::formMadeHiddenWithTheDialogs()
{
    QVERIFY(fWindow->CourseFeedback);
    QVERIFY(!fWindow->CourseFeedback->isVisible());
    QCOMPARE(fWindow->CourseFeedback->parent(), fWindow.get());
}

void TestWindowEvaluation::okStoresAndSends()
{
    // Only log lines written after this count, so earlier lines cannot match the filters below.
    const qsizetype logBefore = fWindow->EventLog().Lines().size();
    Open(true);
    QCOMPARE(fTitle, QStringLiteral("Kursbeurteilung")); // the class's language
    QVERIFY(fRecord->FeedbackData().startsWith(QStringLiteral("EnrollmentId=47103\r\n")));
    QVERIFY(fRecord->FeedbackData().contains(QStringLiteral("\r\nField51=4\r\n")));
    // Sent: the window took the text of the record. Without a login there is no client, which the student is told.
    const QStringList log = fWindow->EventLog().Lines().mid(logBefore);
    // The regex is anchored at the end, so " Send Feedback Data Error: ..." lines do not count
    // toward this one.
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral(" Send Feedback$"))).size(), 1);
    QCOMPARE(log.filter(QStringLiteral(" Send Feedback Data Error: ")).size(), 1);
    // The record's "EnrollmentId=47103" line appears as <EnrollmentId>47103</EnrollmentId> in the
    // text the window took.
    QVERIFY(fWindow->FeedBackData.has_value());
    QVERIFY(fWindow->FeedBackData->contains("<EnrollmentId>47103</EnrollmentId>"));
    QVERIFY(fWindow->FeedBackData->contains("<Field51>4</Field51>"));
    // Only the notice to the student; no other message box came up.
    QCOMPARE(fBoxes.size(), 1);
    QVERIFY(fBoxes.constFirst().contains(QLatin1String("Quenvar University Cloud")));
    // After the failed send nothing is queued, the busy cursor is gone and the form has let go of
    // the class.
    QCOMPARE(fWindow->FeedbackSender().Pending(), 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(fWindow->CourseFeedback->QuenuClass == nullptr);
}

void TestWindowEvaluation::cancelLeavesTheRecord()
{
    // Earlier answers with Field51=2; after Cancel they must be exactly the same, not the 4 the
    // click gave.
    fRecord->SetFeedbackData(QStringLiteral("EnrollmentId=47103\r\nField51=2\r\n"));
    const QStringList log = fWindow->EventLog().Lines();
    Open(false);
    QCOMPARE(fRecord->FeedbackData(), QStringLiteral("EnrollmentId=47103\r\nField51=2\r\n"));
    // No new log line may mention Feedback; a failing line is printed as the message.
    for (const QString &line : fWindow->EventLog().Lines().mid(log.size()))
        QVERIFY2(!line.contains(QLatin1String("Feedback")), qPrintable(line));
    QVERIFY(!fWindow->FeedBackData.has_value());
    QCOMPARE(fBoxes, QStringList());
}

void TestWindowEvaluation::noClassNoForm()
{
    // With a null class the hook must never be called, so no dialog of any kind is run.
    bool shown = false;
    TModalRunner::SetHook([&shown](QDialog *dialog) {
        shown = true;
        dialog->reject();
    });
    fWindow->OpenCourseEvaluation(nullptr);
    QVERIFY(!shown);
}

// A full application object, since the test works with widgets.
QTEST_MAIN(TestWindowEvaluation)
#include "tst_WindowEvaluation.moc"
