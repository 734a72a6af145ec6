// The owner-drawn menu items: colours by state, text and bitmap positions, separators, headers, the shown
// caption, and the item sizes of the window's menus.
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TMenuItemPainter.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QTest>

using namespace TWindowTestSupport;

namespace {

const QColor Red(255, 0, 0);

QImage Paint(const TMenuItemLook &look, const QSize &size = QSize(260, 25))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue); // anything the item does not cover stays blue
    QPainter painter(&image);
    TMenuItemPainter::PopupConnectDrawItem(painter, QRect(QPoint(0, 0), size), look);
    return image;
}

// The first column (from x = 20 on, right of the bitmap) holding a pixel of the text colour's kind.
int FirstTextColumn(const QImage &image, const QColor &background)
{
    for (int x = 20; x < image.width() - 16; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (QColor(image.pixel(x, y)) != background)
                return x;
        }
    }
    return -1;
}

// The darkest pixel of the text area: the text's own colour.
QColor DarkestText(const QImage &image)
{
    QColor darkest = Qt::white;
    for (int x = 20; x < image.width() - 16; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c(image.pixel(x, y));
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    }
    return darkest;
}

} // namespace

class TestMenuPainter : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

private Q_SLOTS:
    void displayText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mnemonic") << "&Connect as..."
                                  << "Connect as...";
        QTest::newRow("escaped ampersand") << "R&&D Lab"
                                           << "R&D Lab";
        QTest::newRow("trailing") << "end&"
                                  << "end";
        QTest::newRow("long text after an ampersand kept")
            << "&&" + QString(150, QLatin1Char('x')) << "&" + QString(150, QLatin1Char('x'));
        QTest::newRow("plain") << "Student01 (PC-07)"
                               << "Student01 (PC-07)";
    }
    void displayText()
    {
        QFETCH(QString, caption);
        QTEST(TMenuItemPainter::DisplayText(caption), "shown");
    }

    void colours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("textLeft");
        QTest::newRow("enabled") << true << false << false << QColor(Qt::white) << QColor(Qt::black) << 30;
        QTest::newRow("highlighted") << true << true << false << TMenuItemPainter::Light3D << QColor(Qt::black) << 30;
        QTest::newRow("disabled") << false << false << false << QColor(Qt::white) << TMenuItemPainter::Gray << 30;
        QTest::newRow("disabled highlighted stays white")
            << false << true << false << QColor(Qt::white) << TMenuItemPainter::Gray << 30;
        QTest::newRow("disabled header black at the left")
            << false << false << true << QColor(Qt::white) << QColor(Qt::black) << 5;
        QTest::newRow("highlighted header")
            << true << true << true << TMenuItemPainter::Light3D << QColor(Qt::black) << 5;
    }
    void colours()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, highlighted);
        QFETCH(bool, header);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(int, textLeft);
        TMenuItemLook look;
        look.Caption = QStringLiteral("WWWWWW");
        look.Enabled = enabled;
        look.Highlighted = highlighted;
        look.Header = header;
        look.FontFamily = QStringLiteral("Arial");
        const QImage image = Paint(look);
        // The whole area is covered in the background colour, corners included.
        for (const QPoint p : {QPoint(0, 0), QPoint(259, 0), QPoint(0, 24), QPoint(259, 24), QPoint(200, 12)})
            QCOMPARE(QColor(image.pixel(p)), background);
        QCOMPARE(DarkestText(image), text);
        // Text from its position on (a glyph may start a pixel or two right of it), not before it.
        const int first = header ? [&] {
            for (int x = 0; x < 30; ++x)
                for (int y = 0; y < 25; ++y)
                    if (QColor(image.pixel(x, y)) != background)
                        return x;
            return -1;
        }()
                                 : FirstTextColumn(image, background);
        QVERIFY2(first >= textLeft && first <= textLeft + 3, qPrintable(QString::number(first)));
    }

    void textCentredVertically()
    {
        TMenuItemLook look;
        look.Caption = QStringLiteral("Hx");
        look.FontFamily = QStringLiteral("Arial");
        const QImage image = Paint(look);
        int top = -1, bottom = -1;
        for (int y = 0; y < 25; ++y) {
            for (int x = 30; x < 60; ++x) {
                if (QColor(image.pixel(x, y)) != QColor(Qt::white)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
        }
        QVERIFY(top > 0);
        // The glyphs sit within a line's height centred on the item; the gap above and below differs a little.
        QVERIFY2(qAbs(top - (24 - bottom)) <= 5, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    }

    void bitmapAtTheLeft()
    {
        TMenuItemLook look;
        look.Caption = QStringLiteral("Student01");
        look.FontFamily = QStringLiteral("Arial");
        QPixmap bitmap(16, 16);
        bitmap.fill(Red);
        look.Bitmap = bitmap;
        const QImage image = Paint(look);
        // x = 2 .. 17, y = (0 + 25 - 16) / 2 = 4 .. 19.
        QCOMPARE(QColor(image.pixel(2, 4)), Red);
        QCOMPARE(QColor(image.pixel(17, 19)), Red);
        QCOMPARE(QColor(image.pixel(1, 4)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(18, 4)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(2, 3)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(2, 20)), QColor(Qt::white));
    }

    void separatorLine()
    {
        TMenuItemLook look;
        look.Separator = true;
        const QImage image = Paint(look, QSize(260, 5));
        for (int x : {0, 130, 259}) {
            QCOMPARE(QColor(image.pixel(x, 0)), QColor(Qt::white));
            QCOMPARE(QColor(image.pixel(x, 1)), TMenuItemPainter::Gray);
            QCOMPARE(QColor(image.pixel(x, 2)), QColor(Qt::white));
        }
    }

    void menuSizes()
    {
        auto window = NewWindow(&fLogins);
        TMainComponents &c = window->Components;
        c.PopupConnectAs->setVisible(true);
        c.PopupMenuClasses->popup(QPoint(0, 0));
        QCOMPARE(c.PopupMenuClasses->actionGeometry(c.PopupConnect).size(), QSize(260, 25));
        QCOMPARE(c.PopupMenuClasses->actionGeometry(c.PopupConnectAs).size(), QSize(260, 25));
        QCOMPARE(c.PopupMenuClasses->actionGeometry(c.PopupMenuN1).size(), QSize(260, 5));
        c.PopupMenuClasses->hide();
        // Main menu items are 150 wide, those of its web-site submenu 260; a longer caption widens its menu
        // rather than being cut.
        for (const auto &[name, width] : {std::pair{"PopupMenuMain", 150}, std::pair{"PopupWebSites", 260}}) {
            QMenu menu;
            menu.setObjectName(QLatin1String(name));
            menu.setStyle(c.PopupMenuMain->style());
            QAction *shortItem = menu.addAction(QStringLiteral("Help"));
            menu.popup(QPoint(0, 0));
            QCOMPARE(menu.actionGeometry(shortItem).width(), width);
            menu.hide();
            const QString longCaption = QStringLiteral("A caption far too long for the width of its menu item");
            menu.addAction(longCaption);
            menu.popup(QPoint(0, 0));
            QFont font(c.ListBoxClasses->font().family());
            font.setPointSize(12);
            QVERIFY(menu.actionGeometry(shortItem).width() >= 30 + QFontMetrics(font).horizontalAdvance(longCaption));
            menu.hide();
        }
        // The language items keep the standard look of the application's style.
        QVERIFY(c.PopupLanguages->style() != c.PopupMenuMain->style());
        QCOMPARE(c.PopupConnectViaRDP->style(), c.PopupMenuClasses->style());
    }

    void paintedClassMenu()
    {
        // The menu as shown: the header's text at the left edge in black although disabled.
        auto window = NewWindow(&fLogins);
        TMainComponents &c = window->Components;
        c.PopupConnectAs->setVisible(true);
        c.PopupMenuClasses->popup(QPoint(0, 0));
        const QImage image = c.PopupMenuClasses->grab().toImage();
        c.PopupMenuClasses->hide();
        const QRect header = c.PopupMenuClasses->actionGeometry(c.PopupConnectAs);
        QColor darkest = Qt::white;
        int first = -1;
        for (int x = header.left(); x < header.left() + 40; ++x) {
            for (int y = header.top(); y <= header.bottom(); ++y) {
                const QColor pixel(image.pixel(x, y));
                if (pixel != QColor(Qt::white) && first < 0)
                    first = x;
                if (pixel.lightness() < darkest.lightness())
                    darkest = pixel;
            }
        }
        QCOMPARE(darkest, QColor(Qt::black));
        QVERIFY2(first >= header.left() + 5 && first <= header.left() + 8, qPrintable(QString::number(first)));
        const QRect separator = c.PopupMenuClasses->actionGeometry(c.PopupMenuN1);
        QCOMPARE(QColor(image.pixel(separator.left() + 100, separator.top() + 1)), TMenuItemPainter::Gray);
    }
};

QTEST_MAIN(TestMenuPainter)
#include "tst_MenuPainter.moc"
