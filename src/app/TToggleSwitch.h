#pragma once

#include <QAbstractButton>

// An on/off switch with a caption for each state, shown beside the switch.
class TToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TToggleSwitch(const QString &objectName, QWidget *parent = nullptr);

    void SetStateCaptions(const QString &on, const QString &off);
    QString CaptionOn() const { return fCaptionOn; }
    QString CaptionOff() const { return fCaptionOff; }
    bool IsOn() const { return isChecked(); }
    // Sets the state without a click.
    void SetOn(bool on) { setChecked(on); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString fCaptionOn;
    QString fCaptionOff;
};
