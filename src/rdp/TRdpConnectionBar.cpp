#include "TRdpConnectionBar.h"

#include "core/TLanguage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

QToolButton *MakeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TRdpConnectionBar::TRdpConnectionBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("RdpConnectionBar"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 84, 166));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    setPalette(pal);

    fPin = MakeButton(this, QStringLiteral("RdpBarPin"), QStringLiteral("\u25CF"));
    fPin->setCheckable(true);
    fTitle = new QLabel(this);
    fTitle->setObjectName(QStringLiteral("RdpBarTitle"));
    fTitle->setAlignment(Qt::AlignCenter);
    fTitle->setMinimumWidth(240);
    QFont bold = fTitle->font();
    bold.setBold(true);
    fTitle->setFont(bold);
    fMinimize = MakeButton(this, QStringLiteral("RdpBarMinimize"), QStringLiteral("\u2013"));
    fRestore = MakeButton(this, QStringLiteral("RdpBarRestore"), QStringLiteral("\u2750"));
    fClose = MakeButton(this, QStringLiteral("RdpBarClose"), QStringLiteral("\u2715"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(fPin);
    layout->addWidget(fTitle, 1);
    layout->addWidget(fMinimize);
    layout->addWidget(fRestore);
    layout->addWidget(fClose);

    fHideTimer = new QTimer(this);
    fHideTimer->setSingleShot(true);
    fHideTimer->setInterval(1500);
    connect(fHideTimer, &QTimer::timeout, this, [this] {
        if (!Pinned() && !underMouse())
            hide();
    });
    connect(fPin, &QToolButton::toggled, this, [this](bool pinned) {
        UpdateTexts();
        if (pinned)
            fHideTimer->stop();
        else
            fHideTimer->start();
    });
    connect(fMinimize, &QToolButton::clicked, this, &TRdpConnectionBar::MinimizeClicked);
    connect(fRestore, &QToolButton::clicked, this, &TRdpConnectionBar::RestoreClicked);
    connect(fClose, &QToolButton::clicked, this, &TRdpConnectionBar::CloseClicked);
    UpdateTexts();
}

void TRdpConnectionBar::UpdateTexts()
{
    fPin->setToolTip(
        Pinned()
            ? TLanguage::Pick(QStringLiteral("Unpin the connection bar"), QStringLiteral("Verbindungsleiste lösen"))
            : TLanguage::Pick(QStringLiteral("Pin the connection bar"), QStringLiteral("Verbindungsleiste anheften")));
    fMinimize->setToolTip(TLanguage::Pick(QStringLiteral("Minimize"), QStringLiteral("Minimieren")));
    fRestore->setToolTip(TLanguage::Pick(QStringLiteral("Leave full screen"), QStringLiteral("Vollbild verlassen")));
    fClose->setToolTip(TLanguage::Pick(QStringLiteral("Disconnect"), QStringLiteral("Trennen")));
}

void TRdpConnectionBar::SetTitle(const QString &title)
{
    fTitle->setText(title);
}

QString TRdpConnectionBar::Title() const
{
    return fTitle->text();
}

void TRdpConnectionBar::SetMinimizeButtonVisible(bool visible)
{
    fMinimize->setVisible(visible);
}

void TRdpConnectionBar::SetPinned(bool pinned)
{
    fPin->setChecked(pinned);
    UpdateTexts();
}

bool TRdpConnectionBar::Pinned() const
{
    return fPin->isChecked();
}

void TRdpConnectionBar::Place()
{
    if (!parentWidget())
        return;
    adjustSize();
    const int w = std::min(parentWidget()->width(), std::max(width(), 420));
    setGeometry((parentWidget()->width() - w) / 2, 0, w, sizeHint().height());
}

void TRdpConnectionBar::Reveal()
{
    Place();
    show();
    raise();
    if (!Pinned())
        fHideTimer->start();
}

void TRdpConnectionBar::enterEvent(QEnterEvent *event)
{
    fHideTimer->stop();
    QFrame::enterEvent(event);
}

void TRdpConnectionBar::leaveEvent(QEvent *event)
{
    if (!Pinned())
        fHideTimer->start();
    QFrame::leaveEvent(event);
}
