// The evaluation form: stars, the text it loads and writes, the language a class asks for, the send button at
// the end of the scroll range, the wheel, the memo limit, OK and Cancel.
#include "evaluation/TCourseFeedback.h"
#include "evaluation/TRatingPanel.h"
#include "evaluation/TStarImage.h"
#include "model/tQuenuClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// A class record made from its element, with the values the form reads.
struct TClassFixture
{
    QDomDocument document;
    std::unique_ptr<tQuenuClass> record;

    TClassFixture(const QString &enrollmentId, const QString &language)
    {
        document.setContent(QStringLiteral("<CloudAppClassDto><EnrollmentId>%1</EnrollmentId><Language>%2</Language>"
                                           "<QuenuClassCode>QU-1</QuenuClassCode></CloudAppClassDto>")
                                .arg(enrollmentId, language));
        record = std::make_unique<tQuenuClass>(document.documentElement());
    }
};

QString Stars(TCourseFeedback &form, const QString &panel)
{
    QString pictures;
    for (int k = 1; k <= 5; ++k) {
        auto *star = form.findChild<TStarImage *>(QStringLiteral("Image") + panel.right(2) + QString::number(k));
        pictures += star ? QString::number(star->Picture()) : QStringLiteral("?");
    }
    return pictures;
}

void ClickStar(TCourseFeedback &form, const QString &name)
{
    auto *star = form.findChild<TStarImage *>(name);
    QVERIFY2(star, qPrintable(name));
    QTest::mouseClick(star, Qt::LeftButton);
}

// Clicks a check box on its indicator (the middle of a wide box is outside its text).
void Tick(TCourseFeedback &form, const QString &name)
{
    auto *box = form.findChild<QCheckBox *>(name);
    QVERIFY2(box, qPrintable(name));
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked() != before);
}

QString Line(const QString &text, const QString &name)
{
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.section(QLatin1Char('='), 0, 0) == name)
            return line.section(QLatin1Char('='), 1);
    }
    return QStringLiteral("<missing>");
}

} // namespace

class TestCourseFeedback : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void starsAfterClicks_data();
    void starsAfterClicks();
    void textLoadSetsInputs();
    void formTextRoundTrip();
    void cancelThenOtherClass();
    void okStoresTheText();
    void language_data();
    void language();
    void sendButtonNearTheEnd();
    void wheelScrollsThreeIncrements();
    void memoRefusesMoreThan500Characters();
    void activationKeepsTypedText();
};

void TestCourseFeedback::starsAfterClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("none") << QStringList() << "0"
                          << "00000";
    QTest::newRow("star 1") << QStringList{"Image111"} << "1"
                            << "10000";
    QTest::newRow("star 5 then 3") << QStringList{"Image115", "Image113"} << "3"
                                   << "11100";
    QTest::newRow("star 3 then 5") << QStringList{"Image113", "Image115"} << "5"
                                   << "11111";
    QTest::newRow("same star twice") << QStringList{"Image112", "Image112"} << "2"
                                     << "11000";
}

void TestCourseFeedback::starsAfterClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, rating);
    QFETCH(QString, pictures);
    TCourseFeedback form;
    form.show();
    for (const QString &star : clicks)
        ClickStar(form, star);
    QCOMPARE(form.findChild<TRatingPanel *>(QStringLiteral("Field11"))->Rating(), rating);
    QCOMPARE(Stars(form, QStringLiteral("Field11")), pictures);
    // Other panels are untouched.
    QCOMPARE(Stars(form, QStringLiteral("Field12")), QStringLiteral("00000"));
    QCOMPARE(Line(form.Feedbackdata(), QStringLiteral("Field11")), rating);
}

void TestCourseFeedback::textLoadSetsInputs()
{
    TCourseFeedback form;
    form.show();
    ClickStar(form, QStringLiteral("Image455"));
    form.SetFeedbackdata(QStringLiteral("field11=3\r\nField45=x\r\nField51=07\r\nField25=5\r\nField63=1\r\n"
                                        "Field67=first    second\r\n"));
    QCOMPARE(form.findChild<TRatingPanel *>(QStringLiteral("Field11"))->Rating(), QStringLiteral("3"));
    QCOMPARE(Stars(form, QStringLiteral("Field11")), QStringLiteral("11100"));
    QCOMPARE(Stars(form, QStringLiteral("Field45")), QStringLiteral("00000"));
    QCOMPARE(Stars(form, QStringLiteral("Field51")), QStringLiteral("00000"));
    QCOMPARE(Stars(form, QStringLiteral("Field25")), QStringLiteral("11111"));
    QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("Field63"))->isChecked());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("Field61"))->isChecked());
    QCOMPARE(form.findChild<QPlainTextEdit *>(QStringLiteral("Field67"))->toPlainText(),
             QStringLiteral("first\nsecond"));
}

void TestCourseFeedback::formTextRoundTrip()
{
    TClassFixture fixture(QStringLiteral("4711"), QStringLiteral("English"));
    TCourseFeedback form;
    form.QuenuClass = fixture.record.get();
    form.show();
    ClickStar(form, QStringLiteral("Image214"));
    ClickStar(form, QStringLiteral("Image512"));
    Tick(form, QStringLiteral("Field64"));
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Field69"));
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("line one"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("line two"));
    const QString text = form.Feedbackdata();
    QCOMPARE(text.count(QStringLiteral("\r\n")), 30);
    QVERIFY(text.startsWith(QStringLiteral("EnrollmentId=4711\r\nField11=0\r\n")));
    QCOMPARE(Line(text, QStringLiteral("Field21")), QStringLiteral("4"));
    QCOMPARE(Line(text, QStringLiteral("Field51")), QStringLiteral("2"));
    QCOMPARE(Line(text, QStringLiteral("Field64")), QStringLiteral("1"));
    QCOMPARE(Line(text, QStringLiteral("Field69")), QStringLiteral("line one    line two"));
    // Read back into a fresh form, the form writes the same text.
    TCourseFeedback other;
    other.QuenuClass = fixture.record.get();
    other.SetFeedbackdata(text);
    QCOMPARE(other.Feedbackdata(), text);
    QCOMPARE(other.findChild<QPlainTextEdit *>(QStringLiteral("Field69"))->toPlainText(),
             QStringLiteral("line one\nline two"));
}

void TestCourseFeedback::cancelThenOtherClass()
{
    TClassFixture a(QStringLiteral("1"), QStringLiteral("English"));
    TClassFixture b(QStringLiteral("2"), QStringLiteral("English"));
    const QString aText = QStringLiteral("EnrollmentId=1\r\nField13=2\r\n");
    a.record->SetFeedbackData(aText);
    TCourseFeedback form;
    form.QuenuClass = a.record.get();
    form.show();
    QCOMPARE(Stars(form, QStringLiteral("Field13")), QStringLiteral("11000"));
    ClickStar(form, QStringLiteral("Image115"));
    Tick(form, QStringLiteral("Field61"));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("ButtonCancel")), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(a.record->FeedbackData(), aText);

    form.QuenuClass = b.record.get();
    form.show();
    for (TRatingPanel *panel : form.findChildren<TRatingPanel *>()) {
        QCOMPARE(panel->Rating(), QStringLiteral("0"));
        QCOMPARE(Stars(form, panel->objectName()), QStringLiteral("00000"));
    }
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("Field61"))->isChecked());
    QCOMPARE(b.record->FeedbackData(), QString());
    form.reject();

    // Back to class A: what was confirmed before, not what was cancelled.
    form.QuenuClass = a.record.get();
    form.show();
    QCOMPARE(Stars(form, QStringLiteral("Field11")), QStringLiteral("00000"));
    QCOMPARE(Stars(form, QStringLiteral("Field13")), QStringLiteral("11000"));
}

void TestCourseFeedback::okStoresTheText()
{
    TClassFixture fixture(QStringLiteral("47103"), QStringLiteral("English"));
    TCourseFeedback form;
    form.QuenuClass = fixture.record.get();
    form.show();
    ClickStar(form, QStringLiteral("Image164"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("ButtonOK"));
    QVERIFY(!ok->isEnabled());
    QScrollBar *bar = form.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(fixture.record->FeedbackData(), form.Feedbackdata());
    QCOMPARE(Line(fixture.record->FeedbackData(), QStringLiteral("EnrollmentId")), QStringLiteral("47103"));
    QCOMPARE(Line(fixture.record->FeedbackData(), QStringLiteral("Field16")), QStringLiteral("4"));
    // Shown again, the form starts at the top with the send button off.
    form.show();
    QCOMPARE(bar->value(), 0);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(Stars(form, QStringLiteral("Field16")), QStringLiteral("11110"));
}

void TestCourseFeedback::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("german");
    QTest::newRow("german") << "german" << true;
    QTest::newRow("GERMAN") << "GERMAN" << true;
    QTest::newRow("Deutsch") << "Deutsch" << true;
    QTest::newRow("de") << "de" << false;
    QTest::newRow("English") << "English" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCourseFeedback::language()
{
    QFETCH(QString, language);
    QFETCH(bool, german);
    TClassFixture fixture(QStringLiteral("1"), language);
    TCourseFeedback form;
    // Shown in the other language first: the class decides at each showing.
    TClassFixture opposite(QStringLiteral("2"), german ? QStringLiteral("English") : QStringLiteral("German"));
    form.QuenuClass = opposite.record.get();
    form.show();
    form.hide();
    form.QuenuClass = fixture.record.get();
    form.show();
    QCOMPARE(form.findChild<QRadioButton *>(QStringLiteral("RadioButtonGerman"))->isChecked(), german);
    QCOMPARE(form.findChild<QRadioButton *>(QStringLiteral("RadioButtonEnglish"))->isChecked(), !german);
    QCOMPARE(form.windowTitle(), german ? QStringLiteral("Kursbeurteilung") : QStringLiteral("Course Evaluation"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label33"))->text(),
             german ? QStringLiteral("- Vollständigkeit")
                    : QStringLiteral("- Explanations (clear, based on examples)"));
    QCOMPARE(form.findChild<QCheckBox *>(QStringLiteral("Field62"))->text(),
             german ? QStringLiteral("Vorgesetzter") : QStringLiteral("Superior"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("ButtonOK"))->text(),
             german ? QStringLiteral("An Quenvar University senden") : QStringLiteral("Send to Quenvar University"));
    // Item 4.5's stars carry the hints too.
    QCOMPARE(form.findChild<TStarImage *>(QStringLiteral("Image452"))->toolTip(),
             german ? QStringLiteral("dürftig") : QStringLiteral("poor"));

    // The student switches the language with the radio buttons.
    auto *other = form.findChild<QRadioButton *>(german ? QStringLiteral("RadioButtonEnglish")
                                                        : QStringLiteral("RadioButtonGerman"));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, other->height() / 2));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Field60"))->text(),
             german ? QStringLiteral("  6. Further comments") : QStringLiteral("  6. Weitere Kommentare"));
    QCOMPARE(form.findChild<TStarImage *>(QStringLiteral("Image115"))->toolTip(),
             german ? QStringLiteral("very good") : QStringLiteral("sehr gut"));
}

void TestCourseFeedback::sendButtonNearTheEnd()
{
    TCourseFeedback form;
    form.ApplyWorkAreaHeight(800);
    form.show();
    QCOMPARE(form.height(), 775);
    auto *box = form.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
    QCOMPARE(box->height(), 775 - 2 - 47);
    QScrollBar *bar = box->verticalScrollBar();
    QCOMPARE(bar->maximum(), 1500 - box->height());
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("ButtonOK"));
    // Enabled exactly when 1500 - 726 - 50 = 724 < position; the timer alone decides as well.
    const QList<std::pair<int, bool>> steps{{0, false}, {724, false}, {725, true}, {774, true}, {700, false}};
    for (const auto &[position, enabled] : steps) {
        bar->setValue(position);
        form.Timer1Timer();
        QVERIFY2(ok->isEnabled() == enabled, qPrintable(QString::number(position)));
    }
    // The one-second timer keeps the state without any scrolling.
    bar->blockSignals(true);
    bar->setValue(774);
    bar->blockSignals(false);
    QVERIFY(!ok->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 2500);
}

void TestCourseFeedback::wheelScrollsThreeIncrements()
{
    TCourseFeedback form;
    form.ApplyWorkAreaHeight(800);
    form.show();
    QScrollBar *bar = form.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
    bar->setValue(100);
    // Over a memo and over a label alike.
    for (QWidget *target :
         {static_cast<QWidget *>(form.findChild<QPlainTextEdit *>(QStringLiteral("Field66"))->viewport()),
          static_cast<QWidget *>(form.findChild<QLabel *>(QStringLiteral("Label12")))}) {
        const int before = bar->value();
        QWheelEvent down(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &down);
        QCOMPARE(bar->value(), before + 24);
        QWheelEvent up(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 240), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &up);
        QCOMPARE(bar->value(), before);
    }
}

void TestCourseFeedback::memoRefusesMoreThan500Characters()
{
    TCourseFeedback form;
    form.show();
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Field68"));
    memo->setFocus();
    memo->insertPlainText(QString(498, QLatin1Char('a')));
    QTest::keyClicks(memo, QStringLiteral("bcdef"));
    QCOMPARE(memo->toPlainText(), QString(498, QLatin1Char('a')) + QStringLiteral("bc"));
    memo->insertPlainText(QString(100, QLatin1Char('z')));
    QCOMPARE(memo->toPlainText().size(), 500);
}

void TestCourseFeedback::activationKeepsTypedText()
{
    TClassFixture fixture(QStringLiteral("1"), QStringLiteral("English"));
    TCourseFeedback form;
    form.QuenuClass = fixture.record.get();
    form.show();
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Field66"));
    QTest::keyClicks(memo, QStringLiteral("typed"));
    ClickStar(form, QStringLiteral("Image333"));
    // The student switches to another window and back.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&form, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    QCOMPARE(memo->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(Stars(form, QStringLiteral("Field33")), QStringLiteral("11100"));
}

QTEST_MAIN(TestCourseFeedback)
#include "tst_CourseFeedback.moc"
