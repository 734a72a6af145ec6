#pragma once

#include <QLabel>

// A one-line label that gives way in a tight layout: text that does not fit is cut with "…" and shown whole as
// the hint (unless the label has a hint of its own).
class TElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TElidedLabel(const QString &text, QWidget *parent = nullptr);

    bool IsElided() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
