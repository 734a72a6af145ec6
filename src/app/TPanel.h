#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// A panel of the window: a coloured area with an optional caption, a click signal and a hover colour. Holds
// other widgets like any frame; the caption is painted underneath them. A caption wider than its place is cut
// with "…" and shown whole as the hint, unless the panel has a hint of its own. A panel whose Clicked signal is
// connected is a button for the keyboard and the screen reader (TClickable).
class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(const QString &objectName, QWidget *parent = nullptr);

    QString Caption() const { return fCaption; }
    void SetCaption(const QString &caption);
    // Where the caption stands; the left or right offset keeps room for an icon.
    void SetCaptionAlignment(Qt::Alignment alignment, int leftOffset = 0, int rightOffset = 0);
    void SetColor(const QColor &color);
    QColor Color() const { return fColor; }
    void SetFontColor(const QColor &color);
    // A one-pixel border in this colour; invalid for none.
    void SetBorderColor(const QColor &color);
    // The colour while the pointer is over the panel; invalid for none.
    void SetHoverColor(const QColor &color) { fHoverColor = color; }
    // Width of the caption in the panel's font.
    int CaptionWidth() const;
    // Keeps the panel as wide as its caption plus extra pixels, also when the caption changes; -1 for off.
    void SetAutoWidth(int extra);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect CaptionRect() const;

    QString fCaption;
    Qt::Alignment fAlignment = Qt::AlignCenter;
    int fLeftOffset = 0;
    int fRightOffset = 0;
    QColor fColor;
    QColor fFontColor;
    QColor fHoverColor;
    QColor fBorderColor;
    int fAutoWidthExtra = -1;
    bool fHover = false;
    bool fPressed = false;
};
