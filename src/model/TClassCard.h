#pragma once

#include "model/TButtonRect.h"
#include "model/TOwnerDrawState.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;
class TClassImages;
class tQuenuClass;

// What the card takes from the list it is drawn in.
struct TCardListLook
{
    QColor Color;   // the list's own colour: background of an entry
    QColor Light3D; // the system's 3-D light colour: background of the selected entry of the focused list
    QFont Font;     // the list's font; the card keeps its family and sets size and weight

    // Color from the palette's Base role, Light3D from its Midlight role (the 3-D light colour on Windows).
    static TCardListLook FromPalette(const QPalette &aPalette, const QFont &aFont);
};

// The texts and decisions of one card, gathered with the lookups the card makes at each drawing.
struct TClassCardContent
{
    bool German = false;
    QString Thumbnail;
    QString Code;
    QString Description;
    bool IsNow = false;
    QString StartText;
    QString EndText;
    QString Company;
    bool HasAddress = false;
    QString StreetLine; // "Street StreetNumber"
    QString CityLine;   // "Zip City"
    QString Country;
    QString TypeText;
    QString Trainer;
    bool CanConnect = false;
    bool IsTrainer = false;
    bool ShowCourseEvaluation = false;
};

// One text of a card as drawn: the place it may fill, the whole text, and whether it was cut to fit.
struct TCardText
{
    QRect Place;
    QString Text;
    bool Elided = false;
};

// The drawing of a class card into an entry of the class list. Positions are those of the card's fixed
// layout for an entry 300 pixels high; font sizes are points at 96 pixels per inch, set as pixel sizes so the
// text keeps its place in the layout on every device.
class TClassCard
{
public:
    struct TButtons
    {
        TButtonRect Connect;
        TButtonRect Students;
        TButtonRect Evaluation;
    };

    // The texts of the card in the interface language of this moment.
    static TClassCardContent Content(const tQuenuClass &aClass);
    // Draws the card of aClass into aRect; returns where the three buttons were drawn (-1 rectangles for
    // buttons not drawn), in the painter's coordinates.
    static TButtons Draw(const tQuenuClass &aClass, QPainter &aCanvas, const TCardListLook &aListBox,
                         const QRect &aRect, TOwnerDrawState aState, const TClassImages &aImages);

    // The texts of the card drawn into aRect, with the place each may fill: up to the card's right margin, or
    // up to the right-hand column where that column has something on the same line. A text wider than its place
    // is drawn cut, ending in "…".
    static QList<TCardText> Texts(const tQuenuClass &aClass, const TCardListLook &aListBox, const QRect &aRect);
    // What a screen reader announces for the card: its code and description, then start and end.
    static QString AccessibleName(const TClassCardContent &aContent);
    static QString AccessibleDescription(const TClassCardContent &aContent);

    // X0, the picture's right edge: 1.25 x (height - 5) rounded half to even, plus 20, from the list's left edge.
    static int PictureRight(const QRect &aRect);
    // A point size at 96 pixels per inch, rounded as the platform's font height is.
    static int PixelSize(int aPoints);
};
