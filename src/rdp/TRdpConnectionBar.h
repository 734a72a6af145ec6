#pragma once

#include <QFrame>

class QLabel;
class QTimer;
class QToolButton;

// The bar at the top of the full-screen session: pin, title, minimise, restore and close. Unpinned, it hides
// itself a moment after the pointer leaves it and comes back when the pointer touches the top edge.
class TRdpConnectionBar : public QFrame
{
    Q_OBJECT

public:
    explicit TRdpConnectionBar(QWidget *parent = nullptr);

    void SetTitle(const QString &title);
    QString Title() const;
    void SetMinimizeButtonVisible(bool visible);
    void SetPinned(bool pinned);
    bool Pinned() const;
    // Shows the bar (at the top centre of its parent); unpinned, it hides again after a while.
    void Reveal();
    void Place();

Q_SIGNALS:
    void MinimizeClicked();
    void RestoreClicked();
    void CloseClicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void UpdateTexts();

    QToolButton *fPin;
    QLabel *fTitle;
    QToolButton *fMinimize;
    QToolButton *fRestore;
    QToolButton *fClose;
    QTimer *fHideTimer;
};
