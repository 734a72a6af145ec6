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

    const TCardFont codeFont(aListBox.Font, 24, true);
    const TCardFont labelFont(aListBox.Font, 16, true);
    const TCardFont valueFont(aListBox.Font, 16, false);
    const TCardFont descriptionFont(aListBox.Font, 12, false);
    const TCardFont buttonFont(aListBox.Font, 20, false);

    // 3. Code.
    TextOut(aCanvas, codeFont, Black, X0 + 20, T + 5, c.Code);

    // 4. Labels.
    TextOut(aCanvas, labelFont, Black, X0 + 20, T + 75, de ? QStringLiteral("Beginn:") : QStringLiteral("Start:"));
    TextOut(aCanvas, labelFont, Black, X0 + 20, T + 100, de ? QStringLiteral("Ende:") : QStringLiteral("End:"));
    if (!c.Company.isEmpty())
        TextOut(aCanvas, labelFont, Black, X0 + 420, T + 75,
                de ? QStringLiteral("Firma:") : QStringLiteral("Company:"));
    if (c.HasAddress)
        TextOut(aCanvas, labelFont, Black, X0 + 420, T + 100,
                de ? QStringLiteral("Adresse:") : QStringLiteral("Address:"));
    TextOut(aCanvas, labelFont, Black, X0 + 20, T + 150, de ? QStringLiteral("Typ:") : QStringLiteral("Type:"));
    if (!c.Trainer.isEmpty())
        TextOut(aCanvas, labelFont, Black, X0 + 20, T + 175, QStringLiteral("Trainer:"));

    // 5. Start and end.
    const QColor dateColor = c.IsNow ? Black : Grey;
    TextOut(aCanvas, valueFont, dateColor, X0 + 110, T + 75, c.StartText);
    TextOut(aCanvas, valueFont, dateColor, X0 + 110, T + 100, c.EndText);

    // 6. Place.
    if (!c.Company.isEmpty())
        TextOut(aCanvas, valueFont, Grey, X0 + 550, T + 75, c.Company);
    if (c.HasAddress) {
        TextOut(aCanvas, valueFont, Grey, X0 + 550, T + 100, c.StreetLine);
        TextOut(aCanvas, valueFont, Grey, X0 + 550, T + 125, c.CityLine);
        TextOut(aCanvas, valueFont, Grey, X0 + 550, T + 150, c.Country);
    }

    // 7. Type and trainer.
    TextOut(aCanvas, valueFont, Grey, X0 + 110, T + 150, c.TypeText);
    if (!c.Trainer.isEmpty())
        TextOut(aCanvas, valueFont, Grey, X0 + 110, T + 175, c.Trainer);

    // 8. Description.
    TextOut(aCanvas, descriptionFont, Grey, X0 + 20, T + 45, c.Description);

    // 9. Buttons.
    TButtons buttons{TButtonRect::NotDrawn(), TButtonRect::NotDrawn(), TButtonRect::NotDrawn()};
    if (c.CanConnect) {
        buttons.Connect = DrawButton(aCanvas, buttonFont, X0 + 20, T + 235, X0 + 300, T + 280,
                                     de ? QStringLiteral("Verbinden...") : QStringLiteral("Connect..."));
        if (havePictures) {
            const TButtonRect &r = buttons.Connect;
            StretchDraw(aCanvas, QRect(r.Left + 16, (r.Top + r.Bottom - 16) / 2, 16, 16),
                        aImages.PictureOrFallback(QStringLiteral("Connect")));
        }
    }
    if (c.IsTrainer)
        buttons.Students = DrawButton(aCanvas, buttonFont, X0 + 420, T + 235, X0 + 700, T + 280,
                                      de ? QStringLiteral("Teilnehmer") : QStringLiteral("Students"));
    if (c.ShowCourseEvaluation)
        buttons.Evaluation = DrawButton(aCanvas, buttonFont, X0 + 420, T + 235, X0 + 700, T + 280,
                                        de ? QStringLiteral("Feedback") : QStringLiteral("Course Evaluation"));

    aCanvas.restore();
    return buttons;
}
