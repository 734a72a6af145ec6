#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture component: shows its picture stretched to its size or centred at its own size, and reports clicks.
// A picture whose Clicked signal is connected is a button for the keyboard and the screen reader (TClickable).
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(const QString &objectName, QWidget *parent = nullptr);

    const QImage &Picture() const { return fPicture; }
    void SetPicture(const QImage &picture);
    void SetPicture(const QPixmap &picture);
    // Stretch: fill the component (the default); otherwise the picture stands centred at its size.
    void SetStretch(bool stretch);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage fPicture;
    QPixmap fScaled; // the picture at the component's size, made once per size
    bool fStretch = true;
    bool fPressed = false;
};
