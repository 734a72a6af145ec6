/*
 * A dialog that starts the remote desktop app and shows the two sets of credentials the user must
 * type into its prompts: the gateway login in the first block and the training-system account in
 * the second. Callers set Program, Arguments and Log, call Fill, then Execute. The first
 * activation after showing starts Program once through TShell and shows a warning box if the start
 * fails. The login password stays masked except while the eye button is held down. fStarted limits
 * each Execute to a single start.
 */
#include "session/TConnectRDP.h"

#include "dialogs/TDialogLook.h"
#include "dialogs/TModalRunner.h"
#include "platform/TShell.h"
#include "resources/TPictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcConnectRdp, "quenvar.session.rdpapp")

namespace {

// The fields are read-only and frameless, so the names can be selected and copied but not edited.
QLineEdit *ReadOnlyField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setMinimumWidth(260);
    return edit;
}

// Only bold labels wrap; these are the long headings Label0, Label1 and Label2.
QLabel *Label(QWidget *parent, const char *name, bool bold = false)
{
    QLabel *label = TDialogLook::NewLabel(parent, name, 13, bold);
    label->setWordWrap(bold);
    return label;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    // The disabled text colour is set too, so a disabled field keeps the given colour instead of
    // turning grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace

TConnectRDP::TConnectRDP(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectRDP"));
    TDialogLook::SetMessageFont(this);
    TDialogLook::SetWhiteBackground(this);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(TPictures::IconPixmap(QStringLiteral("rdpapp"), 64, TPictures::TIconColor::Dark));
    Image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Image->setFixedWidth(90);

    Label0 = Label(this, "Label0", true);
    Label1 = Label(this, "Label1", true);
    Label11 = Label(this, "Label11");
    Edit12 = ReadOnlyField(this, "Edit12");
    Label13 = Label(this, "Label13");
    Label14 = Label(this, "Label14");
    SetTextColor(Label14, QColor(192, 192, 192));
    SpeedPassword = new QToolButton(this);
    SpeedPassword->setObjectName(QStringLiteral("SpeedPassword"));
    SpeedPassword->setIcon(TPictures::Icon(QStringLiteral("eye")));
    SpeedPassword->setAutoRaise(true);
    // The event filter sees press, release and leave separately, so the password shows only while
    // the button is held down.
    SpeedPassword->installEventFilter(this);
    Label2 = Label(this, "Label2", true);
    Label21 = Label(this, "Label21");
    Edit22 = ReadOnlyField(this, "Edit22");
    Label23 = Label(this, "Label23");
    Edit24 = ReadOnlyField(this, "Edit24");

    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    // Each button ends the dialog with its own result, which Execute returns.
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { done(ResultHelp); });
    ButtonClose = new QPushButton(this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(ResultClose); });

    auto *block1 = new QGridLayout;
    block1->addWidget(Label1, 0, 0, 1, 3);
    block1->addWidget(Label11, 1, 0);
    block1->addWidget(Edit12, 1, 1, 1, 2);
    block1->addWidget(Label13, 2, 0);
    auto *password = new QHBoxLayout;
    password->setSpacing(8);
    password->addWidget(Label14);
    password->addWidget(SpeedPassword);
    password->addStretch(1);
    block1->addLayout(password, 2, 1, 1, 2);
    block1->setColumnStretch(1, 1);
    auto *block2 = new QGridLayout;
    block2->addWidget(Label2, 0, 0, 1, 2);
    block2->addWidget(Label21, 1, 0);
    block2->addWidget(Edit22, 1, 1);
    block2->addWidget(Label23, 2, 0);
    block2->addWidget(Edit24, 2, 1);
    block2->setColumnStretch(1, 1);
    for (QGridLayout *grid : {block1, block2}) {
        grid->setColumnMinimumWidth(0, 110);
        grid->setVerticalSpacing(6);
    }
    auto *texts = new QVBoxLayout;
    texts->addWidget(Label0);
    texts->addSpacing(14);
    texts->addLayout(block1);
    texts->addSpacing(14);
    texts->addLayout(block2);
    texts->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(Image);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setFixedSize(640, 330);

    // FormCreate runs after every widget exists, because it sets their texts.
    FormCreate();
}

void TConnectRDP::FormCreate()
{
    // The captions in the interface language; the English ones are the designed texts.
    setWindowTitle(tr("Connect via Remote Desktop App "));
    Label0->setText(tr("Connecting to the Cloud System requires to enter credentials in two different dialogs"));
    // The templates are kept so each Fill replaces the placeholder in untouched text. Replacing it
    // in the label itself would lose the marker after the first call.
    fLabel1Template = tr("1. Credentials to connect to the Quenvar University Cloud Gateway '%Gateway%':");
    fLabel2Template = tr("2. Credentials to connect to the training system '%System%':");
    Label1->setText(fLabel1Template);
    Label2->setText(fLabel2Template);
    for (QLabel *label : {Label11, Label21})
        label->setText(tr("Username:"));
    for (QLabel *label : {Label13, Label23})
        label->setText(tr("Password:"));
    Label14->setText(tr("<Your Password>"));
    SpeedPassword->setToolTip(tr("Show Password"));
    ButtonHelp->setText(tr("Help"));
    ButtonClose->setText(tr("Close"));
}

void TConnectRDP::Fill(const QString &gateway, const QString &server, const QString &loginUser,
                       const QString &loginPassword, const QString &remoteUser, const QString &remotePassword)
{
    // The placeholder matches in any letter case; for a gateway "gw1", the text ends in "Gateway
    // 'gw1':".
    Label1->setText(QString(fLabel1Template).replace(QLatin1String("%Gateway%"), gateway, Qt::CaseInsensitive));
    Edit12->setText(loginUser);
    fLoginPassword = loginPassword;
    // The password is masked again, so a new Fill never shows the previous password.
    HidePassword();
    Label2->setText(QString(fLabel2Template).replace(QLatin1String("%System%"), server, Qt::CaseInsensitive));
    Edit22->setText(remoteUser);
    // The user's own account: its password is the login password, which stays hidden like in block 1.
    if (remoteUser == loginUser) {
        Edit24->setText(tr("<Your Password>"));
        SetTextColor(Edit24, Label14->palette().color(QPalette::WindowText));
        Edit24->setEnabled(false);
    } else {
        Edit24->setText(remotePassword);
        SetTextColor(Edit24, Label23->palette().color(QPalette::WindowText));
        Edit24->setEnabled(true);
    }
}

int TConnectRDP::Execute()
{
    // Clearing the flag lets the next activation start the app once. Setting it afterwards stops
    // later activations from starting it again, and HidePassword ensures the password is not left
    // revealed.
    fStarted = false;
    const int result = TModalRunner::Exec(this);
    fStarted = true;
    HidePassword();
    return result;
}

void TConnectRDP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the dialog's loop has started, so a message about the start can be shown over it.
    QTimer::singleShot(0, this, &TConnectRDP::FormActivate);
}

bool TConnectRDP::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TConnectRDP::FormActivate()
{
    // Coming back to the dialog from another window must not start a second app.
    if (fStarted)
        return;
    // The flag is set before the start, so an activation during StartProgram or the message box
    // cannot start a second app, and a failed start is not retried.
    fStarted = true;
    if (TShell::Instance().StartProgram(Program, Arguments))
        return;
    const QString text = tr("The remote desktop app \"%1\" could not be started.").arg(Program);
    qCWarning(lcConnectRdp) << "could not start" << Program << Arguments;
    // Log is optional and is called only when set.
    if (Log)
        Log(QStringLiteral(" ") + text);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("StartFailedMessage"));
    TModalRunner::Exec(&box);
}

bool TConnectRDP::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SpeedPassword) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            SpeedPasswordMouseDown();
            break;
        case QEvent::MouseButtonRelease:
            SpeedPasswordMouseUp();
            break;
        case QEvent::Leave:
            SpeedPasswordMouseLeave();
            break;
        default:
            break;
        }
    }
    // The base result is returned, so the button still receives its own mouse events.
    return QDialog::eventFilter(watched, event);
}

void TConnectRDP::SpeedPasswordMouseDown()
{
    // The password is shown in plain text only while the button is pressed. Release and leave both
    // hide it, so dragging off the button while held also hides it.
    Label14->setText(fLoginPassword);
}

void TConnectRDP::SpeedPasswordMouseUp()
{
    HidePassword();
}

void TConnectRDP::SpeedPasswordMouseLeave()
{
    HidePassword();
}

void TConnectRDP::HidePassword()
{
    Label14->setText(tr("<Your Password>"));
}
