#include "model/TClassCard.h"

#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "model/ServiceDateTime.h"
#include "model/TClassImages.h"
#include "model/tQuenuClass.h"

#include <QFontMetrics>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcModel)

namespace {

const QColor Black(0, 0, 0);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);

QString OneLine(QString aText)
{
    aText.replace(QLatin1String("\r\n"), QLatin1String(" "));
    aText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    aText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return aText;
}

// The value column of "Start" and "End": the local date (type 4) or date and time; the element's text when
// the value cannot be read or formatted.
QString DateText(const tQuenuClass &aClass, const QString &aName, bool aDateOnly)
{
    try {
        const TDateTime value = aClass.GetXMLValueAsDateTime(aName);
        if (value > 1) {
            const QString text = aDateOnly ? FormatLocalDate(value) : FormatLocalDateTime(value);
            if (!text.isEmpty())
                return text;
        }
    } catch (const std::exception &error) {
        qCWarning(lcModel) << "card shows the text of" << aName << "after a failure:" << error.what();
    }
    return aClass.GetXMLValueAsString(aName);
}

// One font of the card: the list's font with size and weight set.
struct TCardFont
{
    TCardFont(const QFont &aBase, int aPoints, bool aBold)
        : font(aBase)
    {
        font.setPixelSize(TClassCard::PixelSize(aPoints));
        font.setWeight(aBold ? QFont::Bold : QFont::Normal);
        metrics.emplace(font);
    }
    QFont font;
    std::optional<QFontMetrics> metrics;
};

// Text with its top-left corner at (x, y).
void TextOut(QPainter &aCanvas, const TCardFont &aFont, const QColor &aColor, int x, int y, const QString &aText)
{
    aCanvas.setFont(aFont.font);
    aCanvas.setPen(aColor);
    aCanvas.drawText(QPoint(x, y + aFont.metrics->ascent()), aText);
}

// Gap between the card's texts and the card's right edge or the right-hand column.
constexpr int TextMargin = 10;

// The fonts of the card, made once per drawing.
struct TCardFonts
{
    explicit TCardFonts(const QFont &aBase)
        : code(aBase, 24, true)
        , label(aBase, 16, true)
        , value(aBase, 16, false)
        , description(aBase, 12, false)
        , button(aBase, 20, false)
    {}
    TCardFont code, label, value, description, button;
};

// One text of the card: its font, colour, top-left corner and the right end of its place.
struct TPlacedText
{
    const TCardFont *Font;
    QColor Color;
    int X;
    int Y;
    int Right;
    QString Text;

    QRect Place() const { return QRect(X, Y, std::max(0, Right - X), Font->metrics->height()); }
    bool Fits() const { return Font->metrics->horizontalAdvance(Text) <= Right - X; }
    QString Shown() const
    {
        return Fits() ? Text : Font->metrics->elidedText(Text, Qt::ElideRight, std::max(0, Right - X));
    }
};

// Steps 3 to 8 of the card: every text with its place. Left-hand values reach up to the right-hand column only
// on the lines where that column shows something.
QList<TPlacedText> PlaceTexts(const TClassCardContent &c, const TCardFonts &f, const QRect &aRect, int X0)
{
    const int T = aRect.top();
    const int cardRight = aRect.right() + 1 - TextMargin;
    const int columnLeft = X0 + 420 - TextMargin;
    const int columnValues = X0 + 550 - TextMargin;
    const bool de = c.German;
    QList<TPlacedText> texts;
    auto add = [&texts](const TCardFont &font, const QColor &color, int x, int y, int right, const QString &text) {
        texts.append(TPlacedText{&font, color, x, y, right, text});
    };

    // 3. Code.
    add(f.code, Black, X0 + 20, T + 5, cardRight, c.Code);

    // 4. Labels.
    add(f.label, Black, X0 + 20, T + 75, X0 + 110, de ? QStringLiteral("Beginn:") : QStringLiteral("Start:"));
    add(f.label, Black, X0 + 20, T + 100, X0 + 110, de ? QStringLiteral("Ende:") : QStringLiteral("End:"));
    if (!c.Company.isEmpty())
        add(f.label, Black, X0 + 420, T + 75, columnValues, de ? QStringLiteral("Firma:") : QStringLiteral("Company:"));
    if (c.HasAddress)
        add(f.label, Black, X0 + 420, T + 100, columnValues,
            de ? QStringLiteral("Adresse:") : QStringLiteral("Address:"));
    add(f.label, Black, X0 + 20, T + 150, X0 + 110, de ? QStringLiteral("Typ:") : QStringLiteral("Type:"));
    if (!c.Trainer.isEmpty())
        add(f.label, Black, X0 + 20, T + 175, X0 + 110, QStringLiteral("Trainer:"));

    // 5. Start and end.
    const QColor dateColor = c.IsNow ? Black : Grey;
    add(f.value, dateColor, X0 + 110, T + 75, c.Company.isEmpty() ? cardRight : columnLeft, c.StartText);
    add(f.value, dateColor, X0 + 110, T + 100, c.HasAddress ? columnLeft : cardRight, c.EndText);

    // 6. Place.
    if (!c.Company.isEmpty())
        add(f.value, Grey, X0 + 550, T + 75, cardRight, c.Company);
    if (c.HasAddress) {
        add(f.value, Grey, X0 + 550, T + 100, cardRight, c.StreetLine);
        add(f.value, Grey, X0 + 550, T + 125, cardRight, c.CityLine);
        add(f.value, Grey, X0 + 550, T + 150, cardRight, c.Country);
    }

    // 7. Type and trainer.
    add(f.value, Grey, X0 + 110, T + 150, c.HasAddress ? columnValues : cardRight, c.TypeText);
    if (!c.Trainer.isEmpty())
        add(f.value, Grey, X0 + 110, T + 175, cardRight, c.Trainer);

    // 8. Description.
    add(f.description, Grey, X0 + 20, T + 45, cardRight, c.Description);
    return texts;
}

void StretchDraw(QPainter &aCanvas, const QRect &aTarget, const QImage &aPicture)
{
    if (aPicture.isNull() || aTarget.width() <= 0 || aTarget.height() <= 0)
        return; // a picture that cannot be drawn is skipped
    aCanvas.drawImage(aTarget, aPicture);
}

// A black button with its white caption centred; returns its rectangle.
TButtonRect DrawButton(QPainter &aCanvas, const TCardFont &aFont, int aLeft, int aTop, int aRight, int aBottom,
                       const QString &aCaption)
{
    const TButtonRect rect{aLeft, aTop, aRight, aBottom};
    aCanvas.fillRect(rect.ToQRect(), Black);
    const int width = aFont.metrics->horizontalAdvance(aCaption);
    const int height = aFont.metrics->height();
    TextOut(aCanvas, aFont, White, (aLeft + aRight - width) / 2, (aTop + aBottom - height) / 2, aCaption);
    return rect;
}

} // namespace

TCardListLook TCardListLook::FromPalette(const QPalette &aPalette, const QFont &aFont)
{
    return TCardListLook{aPalette.color(QPalette::Base), aPalette.color(QPalette::Midlight), aFont};
}

int TClassCard::PictureRight(const QRect &aRect)
{
    const int height = aRect.height() - 5; // bottom - top, the bottom edge being outside the entry
    return int(std::nearbyint(1.25 * height)) + 20;
}

int TClassCard::PixelSize(int aPoints)
{
    return int(std::lround(aPoints * 96.0 / 72.0));
}

TClassCardContent TClassCard::Content(const tQuenuClass &aClass)
{
    TClassCardContent content;
    content.German = TLanguage::IsGerman();
    content.Thumbnail = aClass.GetXMLValueAsString(QStringLiteral("ThumbnailFileName"));
    content.Code = aClass.GetXMLValueAsString(QStringLiteral("Code"));
    content.Company = aClass.GetXMLValueAsString(QStringLiteral("Company"));
    const QString street = aClass.GetXMLValueAsString(QStringLiteral("Street"));
    const QString number = aClass.GetXMLValueAsString(QStringLiteral("StreetNumber"));
    const QString zip = aClass.GetXMLValueAsString(QStringLiteral("Zip"));
    const QString city = aClass.GetXMLValueAsString(QStringLiteral("City"));
    content.Country = aClass.GetXMLValueAsString(QStringLiteral("Country"));
    content.HasAddress =
        !street.isEmpty() || !number.isEmpty() || !zip.isEmpty() || !city.isEmpty() || !content.Country.isEmpty();
    content.StreetLine = street + QLatin1Char(' ') + number;
    content.CityLine = zip + QLatin1Char(' ') + city;
    content.Trainer = aClass.GetXMLValueAsString(QStringLiteral("Trainer"));

    content.IsNow = aClass.IsNow();
    const bool dateOnly = aClass.GetXMLValueAsInteger(QStringLiteral("ClassTypeId")) == 4;
    content.StartText = DateText(aClass, QStringLiteral("Start"), dateOnly);
    content.EndText = DateText(aClass, QStringLiteral("End"), dateOnly);

    content.TypeText = aClass.GetXMLValueAsString(QStringLiteral("ClassTypeName"));
    if (content.German) {
        if (content.TypeText == QLatin1String("Instructor Led Training"))
            content.TypeText = QStringLiteral("Klassenraumtraining");
        else if (content.TypeText == QLatin1String("Virtual Classroom"))
            content.TypeText = QStringLiteral("Online");
    }
    content.Description = OneLine(aClass.GetXMLValueAsString(QStringLiteral("Description")));

    content.CanConnect = aClass.CanConnect();
    content.IsTrainer = aClass.IsTrainer();
    try {
        content.ShowCourseEvaluation = aClass.ShowCourseEvaluation();
    } catch (const ESettingsError &error) {
        // A painting cannot report to anyone; the button stays away until the setting is readable.
        qCWarning(lcModel) << "card of" << content.Code << "shows no course evaluation:" << error.what();
        content.ShowCourseEvaluation = false;
    }
    return content;
}

QList<TCardText> TClassCard::Texts(const tQuenuClass &aClass, const TCardListLook &aListBox, const QRect &aRect)
{
    const TCardFonts fonts(aListBox.Font);
    QList<TCardText> texts;
    for (const TPlacedText &text : PlaceTexts(Content(aClass), fonts, aRect, PictureRight(aRect)))
        texts.append(TCardText{text.Place(), text.Text, !text.Fits()});
    return texts;
}

QString TClassCard::AccessibleName(const TClassCardContent &aContent)
{
    return aContent.Description.isEmpty() ? aContent.Code : aContent.Code + QLatin1String(": ") + aContent.Description;
}

QString TClassCard::AccessibleDescription(const TClassCardContent &aContent)
{
    return (aContent.German ? QStringLiteral("Beginn: %1, Ende: %2") : QStringLiteral("Start: %1, End: %2"))
        .arg(aContent.StartText, aContent.EndText);
}

TClassCard::TButtons TClassCard::Draw(const tQuenuClass &aClass, QPainter &aCanvas, const TCardListLook &aListBox,
                                      const QRect &aRect, TOwnerDrawState aState, const TClassImages &aImages)
{
    const TClassCardContent c = Content(aClass);
    const bool de = c.German;
    const int L = aRect.left();
    const int T = aRect.top();
    const int B = aRect.bottom() + 1;
    const int X0 = PictureRight(aRect);

    aCanvas.save();
    aCanvas.setClipRect(aRect, Qt::IntersectClip);

    // 1. Background.
    const bool selectedFocused = aState == (TOwnerDrawFlag::odSelected | TOwnerDrawFlag::odFocused);
    aCanvas.fillRect(aRect, selectedFocused ? aListBox.Light3D : aListBox.Color);

    // 2. Picture.
    const bool havePictures = aImages.Count() > 0;
    if (havePictures)
        StretchDraw(aCanvas, QRect(QPoint(L + 10, T + 5), QPoint(X0 - 1, B - 1)),
                    aImages.PictureOrFallback(c.Thumbnail));
    else
        qCWarning(lcModel) << "the picture table of the class cards is empty";

    // 3. to 8. The texts, each cut to its place.
    const TCardFonts fonts(aListBox.Font);
    for (const TPlacedText &text : PlaceTexts(c, fonts, aRect, X0))
        TextOut(aCanvas, *text.Font, text.Color, text.X, text.Y, text.Shown());

    // 9. Buttons.
    TButtons buttons{TButtonRect::NotDrawn(), TButtonRect::NotDrawn(), TButtonRect::NotDrawn()};
    if (c.CanConnect) {
        buttons.Connect = DrawButton(aCanvas, fonts.button, X0 + 20, T + 235, X0 + 300, T + 280,
                                     de ? QStringLiteral("Verbinden...") : QStringLiteral("Connect..."));
        if (havePictures) {
            const TButtonRect &r = buttons.Connect;
            StretchDraw(aCanvas, QRect(r.Left + 16, (r.Top + r.Bottom - 16) / 2, 16, 16),
                        aImages.PictureOrFallback(QStringLiteral("Connect")));
        }
    }
    if (c.IsTrainer)
        buttons.Students = DrawButton(aCanvas, fonts.button, X0 + 420, T + 235, X0 + 700, T + 280,
                                      de ? QStringLiteral("Teilnehmer") : QStringLiteral("Students"));
    if (c.ShowCourseEvaluation)
        buttons.Evaluation = DrawButton(aCanvas, fonts.button, X0 + 420, T + 235, X0 + 700, T + 280,
                                        de ? QStringLiteral("Feedback") : QStringLiteral("Course Evaluation"));

    aCanvas.restore();
    return buttons;
}
