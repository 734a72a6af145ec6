// The class list of the window: cards painted by their records with the window's picture table, the button
// rectangles each painting records, the selected card's colour, and the order of the cards.
#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TImage.h"
#include "model/TClassCard.h"
#include "model/TClassImages.h"
#include "model/tQuenuClass.h"

#include <QLineEdit>
#include <QTest>

using namespace TWindowTestSupport;

class TestWindowCards : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

    // The list painted once, as the screen would show it.
    static QImage Paint(TClassListWidget *list) { return list->viewport()->grab().toImage(); }

private Q_SLOTS:
    void init() { ResetSettings(); }

    void pictureTable()
    {
        auto window = NewWindow(&fLogins);
        const TClassImages &images = *window->ClassImages;
        QCOMPARE(images.Count(), 8);
        const QStringList names{"",           "Connect",          "Kelbrix.jpg", "Tovan.jpg",
                                "Morlet.jpg", "Pelmira_Plus.jpg", "Drovix.jpg",  "Zentil.jpg"};
        for (int i = 0; i < images.Count(); ++i) {
            QCOMPARE(images.Name(i), names.at(i));
            QVERIFY(!images.Picture(i).isNull());
        }
        QCOMPARE(images.Picture(0), window->Components.ImageLogin->Picture());
        QCOMPARE(images.Picture(1), window->Components.ImageTopRDP->Picture());
        // Six pictures of their own.
        for (int i = 2; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j)
                QVERIFY2(images.Picture(i) != images.Picture(j), qPrintable(names.at(i) + " = " + names.at(j)));
        QCOMPARE(&images.PictureOrFallback(QStringLiteral("MORLET.JPG")), &images.Picture(4));
        QCOMPARE(&images.PictureOrFallback(QStringLiteral("unknown.png")), &images.Picture(0));
    }

    void buttonRectanglesByRule()
    {
        auto window = NewWindow(&fLogins);
        window->resize(1920, 2000); // every card visible at once
        window->Components.LoginUser->setText(QStringLiteral("jane.doe@cloud.quenvar.example"));
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        TClassListWidget *list = window->Components.ListBoxClasses;
        QCOMPARE(list->count(), 5);
        Paint(list);
        int joinable = 0, trained = 0, evaluated = 0;
        for (int row = 0; row < list->count(); ++row) {
            tQuenuClass *record = list->Object(row);
            const QRect item = list->visualItemRect(list->item(row));
            QCOMPARE(item.height(), 300);
            const int x0 = TClassCard::PictureRight(item);
            QCOMPARE(x0, 389);
            const int t = item.top();
            const TButtonRect none = TButtonRect::NotDrawn();
            const TButtonRect left{x0 + 20, t + 235, x0 + 300, t + 280};
            const TButtonRect right{x0 + 420, t + 235, x0 + 700, t + 280};
            QCOMPARE(record->Button1Rect(), record->CanConnect() ? left : none);
            QCOMPARE(record->Button2Rect(), record->IsTrainer() ? right : none);
            QCOMPARE(record->Button3Rect(), record->ShowCourseEvaluation() ? right : none);
            joinable += record->CanConnect();
            trained += record->IsTrainer();
            evaluated += record->ShowCourseEvaluation();
        }
        // The fixture has three joinable classes, one the user trains and one with an evaluation today.
        QCOMPARE(joinable, 3);
        QCOMPARE(trained, 1);
        QCOMPARE(evaluated, 1);

        // Scrolled, the rectangles follow the card to where it was painted last.
        window->resize(1180, 661);
        list->scrollToBottom();
        Paint(list);
        tQuenuClass *last = list->Object(list->count() - 1);
        QCOMPARE(last->Button1Rect(), TButtonRect::NotDrawn());
        tQuenuClass *trainer = list->Object(3);
        QVERIFY(trainer->IsTrainer());
        const QRect item = list->visualItemRect(list->item(3));
        QCOMPARE(trainer->Button2Rect().Top, item.top() + 235);
    }

    void selectedCardColour()
    {
        auto window = NewWindow(&fLogins);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        TClassListWidget *list = window->Components.ListBoxClasses;
        window->activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), 0);
        QImage painted = Paint(list);
        const int second = list->visualItemRect(list->item(1)).top();
        // Left of the picture: the card's own background.
        QCOMPARE(painted.pixelColor(4, 150), QColor(227, 227, 227));
        QCOMPARE(painted.pixelColor(4, second + 150), QColor(Qt::white));
        // The selected card of a list without the focus is drawn like any other.
        window->Components.LoginUser->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        painted = Paint(list);
        QCOMPARE(painted.pixelColor(4, 150), QColor(Qt::white));
    }

    void cardsOrderedByStartThenCode()
    {
        auto window = NewWindow(&fLogins);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer(QStringLiteral("equal_start.xml")));
        QStringList codes;
        for (tQuenuClass *record : window->Components.ListBoxClasses->Objects())
            codes << record->GetXMLValueAsString(QStringLiteral("Code"));
        QCOMPARE(codes, (QStringList{"QCA-C", "qca-a", "QCA-B"}));
        // The fixture's own order of cards.
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        codes.clear();
        for (tQuenuClass *record : window->Components.ListBoxClasses->Objects())
            codes << record->GetXMLValueAsString(QStringLiteral("Code"));
        QCOMPARE(codes, (QStringList{"QCA-LAB", "QCA-330", "QCA-101", "QCA-205", "QCA-412"}));
    }
};

QTEST_MAIN(TestWindowCards)
#include "tst_WindowCards.moc"
