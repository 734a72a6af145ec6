#include "TCredentialsDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCredentialsDialog::TCredentialsDialog(const QString &title, const QString &heading, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CredentialsDialog"));
    setWindowTitle(title);
    Heading = new QLabel(heading, this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setWordWrap(true);
    EditUser = new QLineEdit(this);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditPassword = new QLineEdit(this);
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    ButtonOK = new QPushButton(tr("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("Username:"), EditUser);
    form->addRow(tr("Password:"), EditPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

QString TCredentialsDialog::UserName() const
{
    return EditUser->text();
}

QString TCredentialsDialog::Password() const
{
    return EditPassword->text();
}
