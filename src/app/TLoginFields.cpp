#include "app/TLoginFields.h"

#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "app/TToggleSwitch.h"
#include "core/Credentials.h"
#include "core/SettingsStore.h"
#include "core/TextRules.h"
#include "platform/QuenvarConstants.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);
}

TLoginFields::TLoginFields(TQuenuCloudMain &window)
    : w(window)
    , c(window.Components)
{
    for (QObject *field : {static_cast<QObject *>(c.LoginUser), static_cast<QObject *>(c.LoginPassword),
                           static_cast<QObject *>(c.ComboBoxTrainer)})
        field->installEventFilter(this);
    c.SpeedPassword->installEventFilter(this);
    connect(c.LoginUser, &QLineEdit::textChanged, this, [this] { ControlChange(c.LoginUser); });
    connect(c.LoginPassword, &QLineEdit::textChanged, this, [this] { ControlChange(c.LoginPassword); });
    connect(c.ComboBoxTrainer, &QComboBox::currentTextChanged, this, [this] { ControlChange(c.ComboBoxTrainer); });
    connect(c.LoginSave, &TToggleSwitch::clicked, this, [this] { LoginSaveClick(c.LoginSave); });
}

bool TLoginFields::LoginArmed() const
{
    return c.PanelLoginContinue->cursor().shape() == Qt::PointingHandCursor;
}

void TLoginFields::ControlChange(QObject *sender)
{
    const bool filled = !TrimText(c.LoginUser->text()).isEmpty() && !TrimText(c.LoginPassword->text()).isEmpty();
    c.PanelLoginContinue->setCursor(filled ? Qt::PointingHandCursor : Qt::ArrowCursor);

    if (sender == c.LoginUser) {
        // Typing the at sign and the first letter of the service's user domain completes the domain.
        const QString domain = QLatin1String(QuenvarConstants::ServiceDomain);
        const QString user = TrimText(c.LoginUser->text());
        if (user.size() >= 2 && LowerAscii(user.right(2)) == QLatin1Char('@') + domain.left(1)) {
            c.LoginUser->setText(user + domain.mid(1));
            c.LoginPassword->setFocus();
        }
    }

    c.PanelTrainerConnect->setCursor(c.ComboBoxTrainer->currentText().isEmpty() ? Qt::ArrowCursor
                                                                                : Qt::PointingHandCursor);
    LoginSaveClick(sender);
}

void TLoginFields::LoginSaveClick(QObject *)
{
    if (c.LoginSave->IsOn())
        w.IniFile->WriteString(Key, QStringLiteral("Settings"),
                               EncodeCredentials(TrimText(c.LoginUser->text()), TrimText(c.LoginPassword->text())));
    else
        w.IniFile->DeleteValue(Key, QStringLiteral("Settings"));
}

void TLoginFields::ControlKeyPress(QObject *sender, QChar &key)
{
    if (!c.SpeedPassword->isEnabled()) {
        // The first key press after start empties the password: a filled-in password can be retyped, never shown.
        c.LoginPassword->clear();
    } else if (key == QChar(13)) {
        if (sender == c.LoginUser)
            c.LoginPassword->setFocus();
        else if (sender == c.LoginPassword)
            w.ActionLoginExecute(c.LoginPassword);
        else if (sender == c.ComboBoxTrainer)
            w.ActionRDPConnectExecute(c.ComboBoxTrainer);
    }
    c.SpeedPassword->setEnabled(true);
}

void TLoginFields::SpeedPasswordMouseDown()
{
    c.LoginPassword->setEchoMode(QLineEdit::Normal);
}

void TLoginFields::SpeedPasswordMouseUp()
{
    c.LoginPassword->setEchoMode(QLineEdit::Password);
}

void TLoginFields::SpeedPasswordMouseLeave()
{
    c.LoginPassword->setEchoMode(QLineEdit::Password);
}

void TLoginFields::FillCredentials()
{
    QString credentials;
    const QString first = w.CommandLine.value(1);
    if (!first.isEmpty())
        credentials = LowerAscii(first.left(2)) == QLatin1String("-u") ? first.mid(2) : QString();
    // A restart hands them over through the environment; "-U" is still taken from whoever starts us.
    if (credentials.isEmpty())
        credentials = w.RestartCredentials;
    const QString saved = w.IniFile->ReadString(Key, QStringLiteral("Settings"), QString());
    if (credentials.isEmpty())
        credentials = saved;
    if (!credentials.isEmpty()) {
        c.LoginSave->SetOn(!saved.isEmpty());
        c.LoginUser->setText(TrimText(DecodeCredential(credentials, 1)));
        c.LoginPassword->setText(TrimText(DecodeCredential(credentials, 2)));
        if (LoginPasswordTag != 0) {
            c.LoginPassword->setFocus();
        } else {
            LoginPasswordTag = 1;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            c.TimerAutoLogin->start();
        }
    } else {
        LoginPasswordTag = 1;
        c.LoginSave->SetOn(!w.IniFile->KeyExists(Key));
        c.LoginUser->setFocus();
    }
}

void TLoginFields::ForgetUnsavedPassword()
{
    if (!c.LoginSave->IsOn())
        c.LoginPassword->clear();
}

bool TLoginFields::KeyChar(const QKeyEvent *event, QChar *key)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        *key = QChar(13);
        return true;
    }
    // Tab moves the focus; like keys without a character it types nothing into the field.
    if (event->text().isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    *key = event->text().at(0);
    return true;
}

bool TLoginFields::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c.SpeedPassword) {
        if (event->type() == QEvent::MouseButtonPress && c.SpeedPassword->isEnabled())
            SpeedPasswordMouseDown();
        else if (event->type() == QEvent::MouseButtonRelease)
            SpeedPasswordMouseUp();
        else if (event->type() == QEvent::Leave)
            SpeedPasswordMouseLeave();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        QChar key;
        if (KeyChar(static_cast<QKeyEvent *>(event), &key))
            ControlKeyPress(watched, key);
    }
    return false;
}
