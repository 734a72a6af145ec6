#pragma once

#include <QLabel>

// One star of a rating panel: a 20 x 20 picture with its fixed value; a left click rates the panel.
class TStarImage : public QLabel
{
    Q_OBJECT
public:
    TStarImage(int value, QWidget *parent);

    int Value() const { return fValue; }
    // Picture 0 (empty outline) or 1 (filled).
    int Picture() const { return fPicture; }
    void SetPicture(int picture);

Q_SIGNALS:
    void Clicked(TStarImage *star);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int fValue;
    int fPicture = -1;
};
