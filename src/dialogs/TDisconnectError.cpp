#include "dialogs/TDisconnectError.h"

#include "core/TLanguage.h"
#include "dialogs/TDialogLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *NewLabel(QWidget *parent, const char *name, int pixelSize, bool bold, bool centred = false)
{
    QLabel *label = TDialogLook::NewLabel(parent, name, pixelSize, bold);
    label->setWordWrap(true);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

// A small round bullet in front of a line of guidance.
QLabel *Bullet(QWidget *parent)
{
    auto *bullet = new QLabel(QStringLiteral("\u2022"), parent);
    bullet->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    bullet->setFixedWidth(14);
    return bullet;
}

QPushButton *NewButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(150);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TDisconnectError::TDisconnectError(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DisconnectError"));
    // The English window has no caption; the German one names the error.
    setWindowTitle(TLanguage::IsGerman() ? tr("Error") : QString());
    TDialogLook::SetMessageFont(this);
    TDialogLook::SetWhiteBackground(this);

    Message1 = NewLabel(this, "Message1", 17, true, true);
    Message1->setText(tr("You have been unexpectedly disconnected from your system"));
    Message1Label1 = NewLabel(this, "Message1Label1", 11, false);
    Message1Label1->setText(tr("Errorcode:"));
    Message1Label2 = NewLabel(this, "Message1Label2", 11, false);
    Message1Text1 = NewLabel(this, "Message1Text1", 11, false);
    Message1Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Message1Text1->setFixedHeight(QFontMetrics(Message1Text1->font()).lineSpacing() * 4 + 2);
    Message1Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Message2 = NewLabel(this, "Message2", 15, true, true);
    Message2->setText(tr("Please verify"));
    Message2Text1 = NewLabel(this, "Message2Text1", 13, false);
    Message2Text1->setText(tr("Internet Connection (a green circle must be displayed at the rigth bottom)."));
    Message2Text2 = NewLabel(this, "Message2Text2", 13, false);
    Message2Text2->setText(tr("Firewall rules (Remote Desktop Protocol must not be blocked by your company)."));

    Message3 = NewLabel(this, "Message3", 15, true, true);
    Message3->setText(tr("Possible Solutions"));
    Message3Label1 = NewLabel(this, "Message3Label1", 13, false);
    Message3Label1->setText(tr("Try to reconnect to your system."));
    Message3Label2 = NewLabel(this, "Message3Label2", 13, false);
    Message3Label2->setText(tr("Restart the QuenvarUniversity Cloud App."));
    Message3Label3 = NewLabel(this, "Message3Label3", 13, false);
    Message3Label3->setText(tr("Try to connect via Remote Desktop App"));
    Message3Label4 = NewLabel(this, "Message3Label4", 13, false);
    Message3Label4->setText(tr("Try to connect via Web Version "));
    Message3Label5 = NewLabel(this, "Message3Label5", 13, false);
    Message3Label5->setText(
        tr("If the problem still occurs, please contact your system administrator or Quenvar University."));

    ButtonReconnect = NewButton(this, "ButtonReconnect", tr("Reconnect"));
    ButtonRestart = NewButton(this, "ButtonRestart", tr("Restart"));
    ButtonOK = NewButton(this, "ButtonOK", tr("Close"));
    ButtonOK->setDefault(true);
    connect(ButtonReconnect, &QPushButton::clicked, this, [this] { done(ResultReconnect); });
    connect(ButtonRestart, &QPushButton::clicked, this, [this] { done(ResultRestart); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(ResultClose); });

    auto *code = new QVBoxLayout;
    code->setSpacing(2);
    code->addWidget(Message1Label1);
    code->addWidget(Message1Label2);
    code->addStretch(1);
    auto *reason = new QHBoxLayout;
    reason->addLayout(code);
    reason->addSpacing(12);
    reason->addWidget(Message1Text1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(6);
    layout->addWidget(Message1);
    layout->addSpacing(8);
    layout->addLayout(reason);
    layout->addSpacing(10);

    auto addGuidance = [&](QLabel *title, std::initializer_list<QLabel *> lines) {
        layout->addWidget(title);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(4);
        int row = 0;
        for (QLabel *line : lines) {
            grid->addWidget(Bullet(this), row, 0);
            grid->addWidget(line, row, 1);
            ++row;
        }
        layout->addLayout(grid);
        layout->addSpacing(10);
    };
    addGuidance(Message2, {Message2Text1, Message2Text2});
    addGuidance(Message3, {Message3Label1, Message3Label2, Message3Label3, Message3Label4, Message3Label5});

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ButtonReconnect);
    buttons->addStretch(1);
    buttons->addWidget(ButtonRestart);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    layout->addStretch(1);
    layout->addLayout(buttons);
    TDialogLook::SetFixedSize(this, QSize(640, 430));
}

void TDisconnectError::SetReason(int reasonCode, const QString &description)
{
    Message1Label2->setText(QLatin1Char('#') + QString::number(reasonCode));
    Message1Text1->setText(description);
}

void TDisconnectError::reject()
{
    done(ResultClose);
}
