#include "dialogs/TLoginError.h"

#include "dialogs/TDialogLook.h"
#include "resources/TPictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using TDialogLook::NewLabel;

TLoginError::TLoginError(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginError"));
    setWindowTitle(tr("Error"));
    TDialogLook::SetMessageFont(this);
    TDialogLook::SetWhiteBackground(this);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(QPixmap::fromImage(TPictures::Image(QStringLiteral("error.png"))));
    Image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Image->setFixedWidth(84);

    Message1 = NewLabel(this, "Message1", 24, true);
    Message1->setText(tr("Ooops...    Login failed"));
    Message2 = NewLabel(this, "Message2", 15, true);
    Message2->setText(tr("Please verify:"));
    Message3 = NewLabel(this, "Message3", 15, false);
    Message3->setText(tr("- Username and Password"));
    Message4 = NewLabel(this, "Message4", 15, false);
    Message4->setText(tr("- Internet Connection"));
    Message5 = NewLabel(this, "Message5", 11, false);
    Message5->setText(tr("Errorcode:"));
    Message6 = NewLabel(this, "Message6", 11, false);
    Message6->setWordWrap(true);
    Message6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines of the small font.
    Message6->setFixedHeight(QFontMetrics(Message6->font()).lineSpacing() * 2 + 2);
    Message6->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ButtonOK = new QPushButton(tr("Ok"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setMinimumWidth(100);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(ResultOk); });

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(Message1);
    texts->addSpacing(10);
    texts->addWidget(Message2);
    texts->addWidget(Message3);
    texts->addWidget(Message4);
    texts->addSpacing(12);
    texts->addWidget(Message5);
    texts->addWidget(Message6);

    auto *body = new QHBoxLayout;
    body->addWidget(Image);
    body->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addLayout(body);
    layout->addStretch(1);
    layout->addLayout(buttons);
    TDialogLook::SetFixedSize(this, QSize(520, 290));
}

void TLoginError::SetErrorText(const QString &text)
{
    Message6->setText(text);
}
