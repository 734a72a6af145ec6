#include "TModelFixtures.h"
#include "TRecordingDevice.h"

#include "core/TLanguage.h"
#include "model/TClassCard.h"
#include "model/TClassImages.h"
#include "model/TSortedClassList.h"
#include "model/tQuenuClass.h"
#include "platform/TUserLanguage.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

// Runs with TZ=Europe/Berlin and en_GB date formats. A card is drawn as the second entry of the list:
// top 300, height 300, so X0 is 389.
namespace {

const QRect Entry(0, 300, 1180, 300);
constexpr int X0 = 389;
constexpr int T = 300;
const QColor ListColor(250, 250, 250);
const QColor LightColor(227, 227, 227);
const QColor Grey(128, 128, 128);
const QColor FallbackColor(100, 100, 100);
const QColor ConnectColor(255, 0, 255);
const QColor KelbrixColor(200, 0, 0);

QImage Solid(const QColor &aColor)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(aColor);
    return image;
}

TCardListLook Look()
{
    return TCardListLook{ListColor, LightColor, QFont(QStringLiteral("Arial"))};
}

TButtonRect Rect(int aLeft, int aTop, int aRight, int aBottom)
{
    return TButtonRect{aLeft, aTop, aRight, aBottom};
}

void SetGerman(bool aGerman)
{
    TLanguage::SetLanguageId(aGerman ? int(TUserLanguage::GetUserDefaultLangID()) : -TLanguage::GermanGermany);
}

} // namespace

Q_DECLARE_METATYPE(TButtonRect)

class TestClassCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pictureRight_data();
    void pictureRight();
    void buttonRectsByRule_data();
    void buttonRectsByRule();
    void buttonRectsRewrittenAtEveryDrawing();
    void layoutEnglish();
    void germanTexts_data();
    void germanTexts();
    void languageDecidedAtEachDrawing();
    void placeColumn();
    void textsCutToTheirPlace_data();
    void textsCutToTheirPlace();
    void dateTexts();
    void background_data();
    void background();
    void pictures_data();
    void pictures();
    void orderOfCards();

private:
    std::unique_ptr<tQuenuClass> Record(const QString &aCode) const;
    QImage Render(tQuenuClass &aRecord, TOwnerDrawState aState = {}) const;
    void Record(tQuenuClass &aRecord, TRecordingDevice &aDevice) const;

    QDomDocument fDocument;
    TClassImages fImages;
};

void TestClassCard::initTestCase()
{
    fDocument = TModelFixtures::Load(QStringLiteral("cards.xml"));
    QVERIFY(!fDocument.isNull());
    fImages.Add(QString(), Solid(FallbackColor));
    fImages.Add(QStringLiteral("Connect"), Solid(ConnectColor));
    fImages.Add(QStringLiteral("Kelbrix.jpg"), Solid(KelbrixColor));
    fImages.Add(QStringLiteral("Tovan.jpg"), Solid(QColor(0, 160, 0)));
    SetGerman(false);
}

void TestClassCard::cleanup()
{
    SetGerman(false);
    qunsetenv("LC_MESSAGES");
}

std::unique_ptr<tQuenuClass> TestClassCard::Record(const QString &aCode) const
{
    const QDomElement element = TModelFixtures::FindClass(fDocument, aCode);
    if (element.isNull())
        qFatal("fixture class %s missing", qPrintable(aCode));
    auto record = std::make_unique<tQuenuClass>(element);
    record->SetAppUserName(QStringLiteral("Jane Doe"));
    record->SetAppLoginName(QStringLiteral("jdoe"));
    return record;
}

QImage TestClassCard::Render(tQuenuClass &aRecord, TOwnerDrawState aState) const
{
    QImage image(1180, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    QPainter painter(&image);
    aRecord.DrawLandscape(painter, Look(), Entry, aState, fImages);
    return image;
}

void TestClassCard::Record(tQuenuClass &aRecord, TRecordingDevice &aDevice) const
{
    QPainter painter(&aDevice);
    aRecord.DrawLandscape(painter, Look(), Entry, {}, fImages);
}

void TestClassCard::pictureRight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    QTest::newRow("300") << 300 << 389;
    QTest::newRow("half rounds up to even") << 299 << 388;   // 367.5
    QTest::newRow("whole") << 301 << 390;                    // 370
    QTest::newRow("half rounds down to even") << 303 << 392; // 372.5
}

void TestClassCard::pictureRight()
{
    QFETCH(int, height);
    QFETCH(int, expected);
    QCOMPARE(TClassCard::PictureRight(QRect(0, 1000, 500, height)), expected);
}

void TestClassCard::buttonRectsByRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TButtonRect>("connect");
    QTest::addColumn<TButtonRect>("students");
    QTest::addColumn<TButtonRect>("evaluation");

    const TButtonRect none = TButtonRect::NotDrawn();
    const TButtonRect connect = Rect(X0 + 20, T + 235, X0 + 300, T + 280);
    const TButtonRect right = Rect(X0 + 420, T + 235, X0 + 700, T + 280);
    QTest::newRow("joinable") << "CARD-JOIN" << connect << none << none;
    QTest::newRow("its trainer") << "CARD-TRAINER" << connect << right << none;
    QTest::newRow("evaluation day") << "CARD-EVAL" << connect << none << right;
    QTest::newRow("type 2") << "CARD-T2" << none << none << none;
    QTest::newRow("past") << "CARD-PAST" << none << none << none;
}

void TestClassCard::buttonRectsByRule()
{
    QFETCH(QString, code);
    QFETCH(TButtonRect, connect);
    QFETCH(TButtonRect, students);
    QFETCH(TButtonRect, evaluation);
    const auto record = Record(code);
    QCOMPARE(record->Button1Rect(), TButtonRect{});
    const QImage image = Render(*record);
    QCOMPARE(record->Button1Rect(), connect);
    QCOMPARE(record->Button2Rect(), students);
    QCOMPARE(record->Button3Rect(), evaluation);

    // A drawn button is black with a white caption; where no button is, the card's background shows.
    for (const TButtonRect &button : {connect, students, evaluation}) {
        if (button == TButtonRect::NotDrawn())
            continue;
        QCOMPARE(image.pixelColor(button.Left, button.Top), QColor(Qt::black));
        QCOMPARE(image.pixelColor(button.Right - 1, button.Bottom - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(button.Right, button.Bottom), ListColor);
        int white = 0;
        for (int y = button.Top; y < button.Bottom; ++y)
            for (int x = button.Left + 40; x < button.Right; ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY2(white > 50, "caption not drawn");
    }
    if (connect == TButtonRect::NotDrawn())
        QCOMPARE(image.pixelColor(X0 + 25, T + 240), ListColor);
    else // the connect icon, 16 x 16 at left + 16, centred vertically
        QCOMPARE(image.pixelColor(connect.Left + 24, (connect.Top + connect.Bottom) / 2), ConnectColor);
    if (students == TButtonRect::NotDrawn() && evaluation == TButtonRect::NotDrawn())
        QCOMPARE(image.pixelColor(X0 + 425, T + 240), ListColor);
}

void TestClassCard::buttonRectsRewrittenAtEveryDrawing()
{
    const auto record = Record(QStringLiteral("CARD-PAST"));
    record->SetAlwaysConnect(true);
    Render(*record);
    QCOMPARE(record->Button1Rect(), Rect(X0 + 20, T + 235, X0 + 300, T + 280));
    record->SetAlwaysConnect(false);
    const QImage image = Render(*record);
    QCOMPARE(record->Button1Rect(), TButtonRect::NotDrawn());
    QVERIFY(!record->Button1Rect().Contains(QPoint(-1, -1)));
    QCOMPARE(image.pixelColor(X0 + 25, T + 240), ListColor);
}

void TestClassCard::layoutEnglish()
{
    const auto record = Record(QStringLiteral("CARD-JOIN"));
    TRecordingDevice device;
    Record(*record, device);

    struct TExpected
    {
        int x, y;
        QString text;
        int pixelSize;
        bool bold;
        QColor color;
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QList<TExpected> expected = {
        {X0 + 20, T + 5, "CARD-JOIN", 32, true, Qt::black},
        {X0 + 20, T + 75, "Start:", 21, true, Qt::black},
        {X0 + 20, T + 100, "End:", 21, true, Qt::black},
        {X0 + 420, T + 75, "Company:", 21, true, Qt::black},
        {X0 + 420, T + 100, "Address:", 21, true, Qt::black},
        {X0 + 20, T + 150, "Type:", 21, true, Qt::black},
        {X0 + 20, T + 175, "Trainer:", 21, true, Qt::black},
        {X0 + 110, T + 75, today + " 09:00", 21, false, Qt::black},
        {X0 + 110, T + 100, today + " 17:00", 21, false, Qt::black},
        {X0 + 550, T + 75, "Quenvar Training Centre", 21, false, Grey},
        {X0 + 550, T + 100, "Cloud Street 7", 21, false, Grey},
        {X0 + 550, T + 125, "10115 Berlin", 21, false, Grey},
        {X0 + 550, T + 150, "Germany", 21, false, Grey},
        {X0 + 110, T + 150, "Instructor Led Training", 21, false, Grey},
        {X0 + 110, T + 175, "Max Miller", 21, false, Grey},
        {X0 + 20, T + 45, "Cloud administration second line", 16, false, Grey},
    };
    for (const TExpected &e : expected) {
        const TRecordingDevice::TText *text = device.TextAt(e.x, e.y);
        QVERIFY2(text, qPrintable(QStringLiteral("nothing at %1,%2 (%3)").arg(e.x).arg(e.y).arg(e.text)));
        QCOMPARE(text->text, e.text);
        QCOMPARE(text->font.pixelSize(), e.pixelSize);
        QCOMPARE(text->font.bold(), e.bold);
        QCOMPARE(text->color, e.color);
        QCOMPARE(text->font.family(), QFont(QStringLiteral("Arial")).family());
    }

    // The caption centred in the button, 20 point, white.
    const TRecordingDevice::TText *caption = device.FindText(QStringLiteral("Connect..."));
    QVERIFY(caption);
    QCOMPARE(caption->font.pixelSize(), 27);
    QCOMPARE(caption->color, QColor(Qt::white));
    const QFontMetrics metrics(caption->font);
    const TButtonRect b = record->Button1Rect();
    QCOMPARE(caption->baseline.x(), (b.Left + b.Right - metrics.horizontalAdvance(caption->text)) / 2);
    QCOMPARE(caption->baseline.y() - metrics.ascent(), (b.Top + b.Bottom - metrics.height()) / 2);
    QCOMPARE(device.texts.size(), expected.size() + 1);

    // Background over the whole entry, then the picture from (L + 10, T + 5) to (X0, B), then the icon.
    QVERIFY(!device.fills.isEmpty());
    QCOMPARE(device.fills.first().rect, Entry);
    QCOMPARE(device.fills.first().color, ListColor);
    QCOMPARE(device.pictures.size(), 2);
    QCOMPARE(device.pictures.at(0).target, QRect(QPoint(10, T + 5), QPoint(X0 - 1, T + 299)));
    QCOMPARE(device.pictures.at(0).cacheKey, fImages.Picture(2).cacheKey());
    QCOMPARE(device.pictures.at(1).target, QRect(b.Left + 16, (b.Top + b.Bottom - 16) / 2, 16, 16));
    QCOMPARE(device.pictures.at(1).cacheKey, fImages.Picture(1).cacheKey());
}

void TestClassCard::germanTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QStringList>("present");

    const QStringList labels = {"Beginn:", "Ende:", "Typ:"};
    QTest::newRow("classroom") << "CARD-JOIN"
                               << "Klassenraumtraining"
                               << (labels + QStringList{"Firma:", "Adresse:", "Trainer:", "Verbinden..."});
    QTest::newRow("virtual classroom") << "CARD-TRAINER"
                                       << "Online" << (labels + QStringList{"Trainer:", "Verbinden...", "Teilnehmer"});
    QTest::newRow("other types unchanged") << "CARD-EVAL"
                                           << "E-Learning" << (labels + QStringList{"Verbinden...", "Feedback"});
}

void TestClassCard::germanTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, typeText);
    QFETCH(QStringList, present);
    SetGerman(true);
    const auto record = Record(code);
    TRecordingDevice device;
    Record(*record, device);
    const TRecordingDevice::TText *type = device.TextAt(X0 + 110, T + 150);
    QVERIFY(type);
    QCOMPARE(type->text, typeText);
    for (const QString &text : present)
        QVERIFY2(device.FindText(text), qPrintable(text));
    for (const char *english : {"Start:", "End:", "Type:", "Connect...", "Students", "Course Evaluation"})
        QVERIFY2(!device.FindText(QString::fromLatin1(english)), english);
}

void TestClassCard::languageDecidedAtEachDrawing()
{
    const auto record = Record(QStringLiteral("CARD-JOIN"));
    TLanguage::SetLanguageId(TLanguage::GermanGermany);
    // German, Austria is not German, Germany: the automatic choice stays English.
    qputenv("LC_MESSAGES", "de_AT.UTF-8");
    {
        TRecordingDevice device;
        Record(*record, device);
        QVERIFY(device.FindText(QStringLiteral("Start:")));
        QVERIFY(device.FindText(QStringLiteral("Instructor Led Training")));
    }
    qputenv("LC_MESSAGES", "de_DE.UTF-8");
    {
        TRecordingDevice device;
        Record(*record, device);
        QVERIFY(device.FindText(QStringLiteral("Beginn:")));
        QVERIFY(device.FindText(QStringLiteral("Klassenraumtraining")));
    }
}

void TestClassCard::placeColumn()
{
    {
        // Only a city: the address label, a street line of one blank, the city after one blank, no country.
        const auto record = Record(QStringLiteral("CARD-CITY"));
        TRecordingDevice device;
        Record(*record, device);
        QVERIFY(device.TextAt(X0 + 420, T + 100));
        QCOMPARE(device.TextAt(X0 + 420, T + 100)->text, QStringLiteral("Address:"));
        QVERIFY(!device.TextAt(X0 + 420, T + 75));
        QVERIFY(!device.TextAt(X0 + 550, T + 75));
        QVERIFY(device.TextAt(X0 + 550, T + 125));
        QCOMPARE(device.TextAt(X0 + 550, T + 125)->text, QStringLiteral(" Berlin"));
        QVERIFY(device.TextAt(X0 + 550, T + 100));
        QCOMPARE(device.TextAt(X0 + 550, T + 100)->text, QStringLiteral(" "));
        QVERIFY(!device.TextAt(X0 + 550, T + 150));
    }
    {
        // Neither company nor address: nothing in the right-hand column.
        const auto record = Record(QStringLiteral("CARD-TRAINER"));
        TRecordingDevice device;
        Record(*record, device);
        for (const auto &text : device.texts) {
            if (text.baseline.y() < T + 235) // above the buttons
                QVERIFY2(text.baseline.x() < X0 + 420, qPrintable(text.text));
        }
    }
}

void TestClassCard::textsCutToTheirPlace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("design width") << 1180 << false;
    QTest::newRow("narrow list") << X0 + 650 << true;
}

void TestClassCard::textsCutToTheirPlace()
{
    QFETCH(int, width);
    QFETCH(bool, cut);
    const auto record = Record(QStringLiteral("CARD-JOIN"));
    const QRect entry(0, T, width, 300);
    TRecordingDevice device;
    {
        QPainter painter(&device);
        record->DrawLandscape(painter, Look(), entry, {}, fImages);
    }
    const QString company = QStringLiteral("Quenvar Training Centre");
    const TRecordingDevice::TText *drawn = device.TextAt(X0 + 550, T + 75);
    QVERIFY(drawn);
    const QFontMetrics metrics(drawn->font);
    // Cut: ends in the ellipsis and stays inside the card, with its margin.
    QCOMPARE(drawn->text != company, cut);
    QCOMPARE(drawn->text.endsWith(QChar(0x2026)), cut);
    QVERIFY2(X0 + 550 + metrics.horizontalAdvance(drawn->text) <= entry.right() + 1 - 10 || !cut,
             qPrintable(drawn->text));
    // The same place, with the whole text, for the hint.
    const QList<TCardText> texts = TClassCard::Texts(*record, Look(), entry);
    const auto it =
        std::find_if(texts.begin(), texts.end(), [&](const TCardText &text) { return text.Text == company; });
    QVERIFY(it != texts.end());
    QCOMPARE(it->Elided, cut);
    QCOMPARE(it->Place.topLeft(), QPoint(X0 + 550, T + 75));
    QCOMPARE(it->Place.right(), entry.right() - 10);
}

void TestClassCard::dateTexts()
{
    struct TCase
    {
        QString code, start, end;
        QColor color;
    };
    const QList<TCase> cases = {
        // Type 4: dates without times.
        {"CARD-TYPE4", "05/03/2024", "08/03/2024", Grey},
        // Other types: local date and time; an unreadable end shows its text, and the class counts as current.
        {"CARD-DATES", "01/07/2024 08:05", "soon", Qt::black},
        // An empty start shows as an empty text.
        {"CARD-CITY", "", "08/03/2024 17:00", Qt::black},
    };
    for (const TCase &c : cases) {
        const auto record = Record(c.code);
        TRecordingDevice device;
        Record(*record, device);
        const auto *start = device.TextAt(X0 + 110, T + 75);
        const auto *end = device.TextAt(X0 + 110, T + 100);
        QVERIFY2(end, qPrintable(c.code));
        QCOMPARE(end->text, c.end);
        QCOMPARE(end->color, c.color);
        if (c.start.isEmpty()) {
            QVERIFY(!start);
        } else {
            QVERIFY(start);
            QCOMPARE(start->text, c.start);
        }
    }
    QCOMPARE(TClassCard::Content(*Record(QStringLiteral("CARD-TYPE4"))).TypeText,
             QStringLiteral("Access to a Cloud System"));
}

void TestClassCard::background_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("plain") << 0 << ListColor;
    QTest::newRow("selected and focused") << int(TOwnerDrawFlag::odSelected | TOwnerDrawFlag::odFocused) << LightColor;
    QTest::newRow("selected without focus") << int(TOwnerDrawFlag::odSelected) << ListColor;
    QTest::newRow("selected, focused and more")
        << int(TOwnerDrawFlag::odSelected | TOwnerDrawFlag::odFocused | TOwnerDrawFlag::odHotLight) << ListColor;
}

void TestClassCard::background()
{
    QFETCH(int, state);
    QFETCH(QColor, expected);
    const auto record = Record(QStringLiteral("CARD-JOIN"));
    const QImage image = Render(*record, TOwnerDrawState(state));
    QCOMPARE(image.pixelColor(2, T + 2), expected);
    QCOMPARE(image.pixelColor(1179, T + 299), expected);
    // Nothing outside the entry.
    QCOMPARE(image.pixelColor(2, T - 1), QColor(Qt::blue));
}

void TestClassCard::pictures_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("name in other letter case") << "CARD-JOIN" << KelbrixColor;
    QTest::newRow("unknown name: entry 0") << "CARD-T2" << FallbackColor;
    QTest::newRow("no name: entry 0") << "CARD-EVAL" << FallbackColor;
}

void TestClassCard::pictures()
{
    QFETCH(QString, code);
    QFETCH(QColor, expected);
    const auto record = Record(code);
    const QImage image = Render(*record);
    QCOMPARE(image.pixelColor(10, T + 5), expected);
    QCOMPARE(image.pixelColor(X0 - 1, T + 299), expected);
    QCOMPARE(image.pixelColor(9, T + 100), ListColor);
    QCOMPARE(image.pixelColor(X0, T + 100), ListColor);
}

void TestClassCard::orderOfCards()
{
    std::vector<std::unique_ptr<tQuenuClass>> records;
    TSortedClassList list;
    for (const char *code : {"SORT-B", "sort-a", "SORT-C", "SORT-0"}) {
        records.push_back(Record(QString::fromLatin1(code)));
        records.back()->AddToListBox(list);
    }
    QCOMPARE(list.Count(), 4);
    const QStringList expected = {"20240501095959SORT-C", "20240501100000sort-a", "20240501100000SORT-B",
                                  "20240501100001SORT-0"};
    for (int i = 0; i < list.Count(); ++i) {
        QCOMPARE(list.Text(i), expected.at(i));
        QCOMPARE(list.Object(i)->SortKey(), expected.at(i));
    }
    QCOMPARE(list.Object(0), records.at(2).get());
}

QTEST_MAIN(TestClassCard)
#include "tst_ClassCard.moc"
