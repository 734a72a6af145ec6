// The class list's mouse rules: the connect button opens the class menu under itself, the students button
// opens the students dialog for trainers, the evaluation button opens the feedback page or asks for the form;
// context-menu requests never open another menu.
#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TClassMenu.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "platform/TShellRecorder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace TWindowTestSupport;

class TestWindowClassList : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;
    std::unique_ptr<TQuenuCloudMain> fWindow;
    QStringList fDialogs;

    TClassListWidget *List() const { return fWindow->Components.ListBoxClasses; }

    int RowOf(const QString &code) const
    {
        for (int row = 0; row < List()->count(); ++row) {
            if (List()->Object(row)->ValueAsString(QStringLiteral("Code")) == code)
                return row;
        }
        return -1;
    }

    // A point inside a card's button (1 connect, 2 students, 3 evaluation), or on the card's picture (0).
    QPoint PointOn(const QString &code, int button) const
    {
        const int row = RowOf(code);
        tQuenuClass *record = List()->Object(row);
        switch (button) {
        case 1:
            return record->Button1Rect().ToQRect().center();
        case 2:
            return record->Button2Rect().ToQRect().center();
        case 3:
            return record->Button3Rect().ToQRect().center();
        default:
            return List()->visualItemRect(List()->item(row)).topLeft() + QPoint(100, 100);
        }
    }

    void Load()
    {
        fWindow = NewWindow(&fLogins);
        fWindow->resize(1920, 2000); // every card visible at once
        fWindow->Components.LoginUser->setText(QStringLiteral("jane.doe@cloud.quenvar.example"));
        TWindowFixture::ApplyAnswer(*fWindow, TWindowFixture::LoginAnswer());
        fWindow->SetPage(2);
        List()->viewport()->grab(); // the cards record their buttons while painted
    }

private Q_SLOTS:
    void init()
    {
        ResetSettings();
        fDialogs.clear();
        TModalRunner::SetHook([this](QDialog *dialog) {
            fDialogs << dialog->objectName();
            dialog->done(1);
        });
    }
    void cleanup()
    {
        TModalRunner::SetHook(nullptr);
        fWindow.reset();
    }

    void mouseRules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("button");
        QTest::addColumn<Qt::MouseButton>("mouse");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("outcome");
        // QCA-101 can be joined; jane.doe trains QCA-205; QCA-330 offers its evaluation today (code TOV330).
        QTest::newRow("connect, left") << "QCA-101" << 1 << Qt::LeftButton << ""
                                       << "menu";
        QTest::newRow("connect, right") << "QCA-101" << 1 << Qt::RightButton << ""
                                        << "menu";
        QTest::newRow("connect, middle") << "QCA-101" << 1 << Qt::MiddleButton << ""
                                         << "";
        QTest::newRow("right click on the picture") << "QCA-101" << 0 << Qt::RightButton << ""
                                                    << "";
        QTest::newRow("students, trainer, left") << "QCA-205" << 2 << Qt::LeftButton << ""
                                                 << "students";
        QTest::newRow("students, right") << "QCA-205" << 2 << Qt::RightButton << ""
                                         << "";
        QTest::newRow("feedback 1 with code") << "QCA-330" << 3 << Qt::LeftButton << "1"
                                              << "https://cloud.quenvar.example/feedback?code=TOV330";
        QTest::newRow("feedback by default") << "QCA-330" << 3 << Qt::LeftButton << ""
                                             << "https://cloud.quenvar.example/feedback?code=TOV330";
        QTest::newRow("feedback 1, right") << "QCA-330" << 3 << Qt::RightButton << "1"
                                           << "";
        QTest::newRow("feedback 2") << "QCA-330" << 3 << Qt::LeftButton << "2"
                                    << "evaluation";
        QTest::newRow("feedback 3") << "QCA-330" << 3 << Qt::LeftButton << "3"
                                    << "";
    }
    void mouseRules()
    {
        QFETCH(QString, code);
        QFETCH(int, button);
        QFETCH(Qt::MouseButton, mouse);
        QFETCH(QString, feedback);
        QFETCH(QString, outcome);
        if (!feedback.isEmpty())
            WriteSetting(QStringLiteral("Feedback"), feedback);
        Load();
        TShellRecorder shell;
        qRegisterMetaType<tQuenuClass *>();
        QSignalSpy evaluations(fWindow.get(), &TQuenuCloudMain::CourseEvaluationRequested);
        List()->clearSelection();
        const QPoint point = PointOn(code, button);
        QTest::mouseClick(List()->viewport(), mouse, {}, point);
        QMenu *menu = fWindow->Components.PopupMenuClasses;
        const bool menuShown = menu->isVisible();
        menu->hide();

        QCOMPARE(menuShown, outcome == QLatin1String("menu"));
        if (outcome == QLatin1String("evaluation"))
            QCOMPARE(fDialogs.value(0), QStringLiteral("CourseFeedback")); // the form, then the outcome of its send
        else
            QCOMPARE(fDialogs, outcome == QLatin1String("students") ? QStringList{"DialogStudents"} : QStringList{});
        QCOMPARE(shell.OpenedTargets(),
                 outcome.startsWith(QLatin1String("http")) ? QStringList{outcome} : QStringList{});
        QCOMPARE(evaluations.size(), outcome == QLatin1String("evaluation") ? 1 : 0);
        if (outcome == QLatin1String("evaluation"))
            QCOMPARE(evaluations.at(0).at(0).value<tQuenuClass *>(), List()->Object(RowOf(code)));
        if (outcome == QLatin1String("menu") || outcome == QLatin1String("students"))
            QCOMPARE(fWindow->SelectedClass(), List()->Object(RowOf(code)));
    }

    void menuUnderTheButton()
    {
        Load();
        // A window of the usual size at the screen's corner, so the menu fits where it is asked to open.
        fWindow->resize(1180, 661);
        fWindow->move(0, 0);
        const int row = RowOf(QStringLiteral("QCA-101"));
        List()->scrollToItem(List()->item(row), QAbstractItemView::PositionAtTop);
        List()->viewport()->grab();
        const TButtonRect b = List()->Object(row)->Button1Rect();
        const QPoint corner = List()->viewport()->mapToGlobal(QPoint(b.Left, b.Bottom));
        QMenu *menu = fWindow->Components.PopupMenuClasses;
        const QRect screen = fWindow->screen()->availableGeometry();
        QVERIFY2(screen.contains(QRect(corner, menu->sizeHint())), "the screen is too small for this check");
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, b.ToQRect().center());
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), corner);
        menu->hide();
    }

    void menuUnderAPartlyHiddenCard()
    {
        Load();
        fWindow->resize(1180, 661);
        fWindow->move(0, 0);
        fWindow->show(); // a hidden list never scrolls to its current item
        QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
        // The card's top is out of view, its connect button in view: selecting it must not scroll the list.
        const int row = RowOf(QStringLiteral("QCA-101"));
        List()->scrollToItem(List()->item(row), QAbstractItemView::PositionAtTop);
        QScrollBar *bar = List()->verticalScrollBar();
        bar->setValue(bar->value() + 100);
        List()->viewport()->grab();
        const int scrolled = bar->value();
        const TButtonRect b = List()->Object(row)->Button1Rect();
        QVERIFY(b.Top > 0);
        const QPoint corner = List()->viewport()->mapToGlobal(QPoint(b.Left, b.Bottom));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, b.ToQRect().center());
        QTest::qWait(QApplication::doubleClickInterval() + 300); // Qt's delayed scroll after a press
        QMenu *menu = fWindow->Components.PopupMenuClasses;
        QVERIFY(menu->isVisible());
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(fWindow->SelectedClass(), List()->Object(row));
        QCOMPARE(menu->pos(), corner);
        menu->hide();
    }

    void feedbackAddress_data()
    {
        QTest::addColumn<QString>("cloudUrl");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        QTest::newRow("service address, no code") << "https://cloud.quenvar.example/api/public/cloudapp"
                                                  << ""
                                                  << "https://cloud.quenvar.example/feedback";
        QTest::newRow("port kept, query dropped") << "http://127.0.0.1:8085/api/public/cloudapp?x=1"
                                                  << "TOV330"
                                                  << "http://127.0.0.1:8085/feedback?code=TOV330";
        QTest::newRow("code encoded") << "https://cloud.quenvar.example/"
                                      << "a b&c=d#e+f/\u00e4"
                                      << "https://cloud.quenvar.example/feedback?code=a%20b%26c%3Dd%23e%2Bf%2F%C3%A4";
        QTest::newRow("no host") << "not a url"
                                 << "x"
                                 << "";
    }
    void feedbackAddress()
    {
        QFETCH(QString, cloudUrl);
        QFETCH(QString, code);
        QTEST(TClassMenu::FeedbackAddress(cloudUrl, code), "address");
    }

    void contextRequests_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("menu");
        QTest::newRow("keyboard over the connect button") << int(QContextMenuEvent::Keyboard) << 1 << true;
        QTest::newRow("keyboard elsewhere") << int(QContextMenuEvent::Keyboard) << 0 << false;
        // The mouse's request is answered by the button's release, not a second time here.
        QTest::newRow("mouse over the connect button") << int(QContextMenuEvent::Mouse) << 1 << false;
        QTest::newRow("mouse elsewhere") << int(QContextMenuEvent::Mouse) << 0 << false;
    }
    void contextRequests()
    {
        QFETCH(int, reason);
        QFETCH(int, button);
        QFETCH(bool, menu);
        Load();
        List()->setCurrentRow(RowOf(QStringLiteral("QCA-101")));
        const QPoint point = PointOn(QStringLiteral("QCA-101"), button);
        QContextMenuEvent request(QContextMenuEvent::Reason(reason), point, List()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(List()->viewport(), &request);
        QVERIFY(request.isAccepted());
        QCOMPARE(fWindow->Components.PopupMenuClasses->isVisible(), menu);
        // No menu of any other kind.
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(!popup || popup == fWindow->Components.PopupMenuClasses);
        fWindow->Components.PopupMenuClasses->hide();
    }
};

QTEST_MAIN(TestWindowClassList)
#include "tst_WindowClassList.moc"
