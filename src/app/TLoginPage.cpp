#include "app/TLoginPage.h"

#include "app/TImage.h"
#include "app/TMainComponents.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "app/TWindowFonts.h"
#include "resources/TPictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace {

QLabel *NewLabel(const char *name, const QString &text, int pixels, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(ArialPixels(pixels));
    return label;
}

TImage *HiddenPicture(const char *name, const char *file, QWidget *parent)
{
    auto *image = new TImage(QLatin1String(name), parent);
    image->SetPicture(TPictures::Image(QLatin1String(file)));
    image->hide();
    return image;
}

QLineEdit *NewField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(100);
    field->setFont(ArialPixels(16));
    return field;
}

// A label sized to its text and centred vertically on a row of the login box.
void PlaceOnRow(QLabel *label, int left, int rowTop, int rowHeight)
{
    label->adjustSize();
    label->move(left, rowTop + (rowHeight - label->height()) / 2);
}

} // namespace

void TLoginPage::Build(TMainComponents &c, QWidget *pageArea)
{
    c.PanelLogin = new TPanel(QStringLiteral("PanelLogin"), pageArea);
    c.PanelLogin->SetColor(Qt::white);

    c.ImageLogin = new TImage(QStringLiteral("ImageLogin"), c.PanelLogin);
    c.ImageLogin->SetPicture(TPictures::Image(QStringLiteral("login_background.png")));

    c.LabelTop1 = NewLabel("LabelTop1", QStringLiteral("Quenvar University Cloud"), 37, c.PanelLogin);
    c.LabelTop1->setCursor(Qt::PointingHandCursor);
    c.LabelTop2 = NewLabel("LabelTop2", QStringLiteral("Elevate Expertise through Accessible Training Systems"), 19,
                           c.PanelLogin);
    c.LabelTop3 = NewLabel("LabelTop3", QStringLiteral("Course Catalogue and More "), 16, c.PanelLogin);
    c.LabelTop3->setCursor(Qt::PointingHandCursor);
    QPalette red = c.LabelTop3->palette();
    red.setColor(QPalette::WindowText, QColor(200, 16, 46));
    c.LabelTop3->setPalette(red);
    c.ImageWebSiteLink = new TImage(QStringLiteral("ImageWebSiteLink"), c.PanelLogin);
    c.ImageWebSiteLink->SetPicture(TPictures::Image(QStringLiteral("icon_weblink_red.png")));
    c.ImageWebSiteLink->resize(16, 16);
    c.ImageWebSiteLink->setCursor(Qt::PointingHandCursor);

    // The pictures of the class cards ride on the login page, hidden.
    c.ImageClassKelbrix = HiddenPicture("ImageClassKelbrix", "class_kelbrix.png", c.PanelLogin);
    c.ImageClassTovan = HiddenPicture("ImageClassTovan", "class_tovan.png", c.PanelLogin);
    c.ImageClassMorlet = HiddenPicture("ImageClassMorlet", "class_morlet.png", c.PanelLogin);
    c.ImageClassPelmiraPlus = HiddenPicture("ImageClassPelmiraPlus", "class_pelmira_plus.png", c.PanelLogin);
    c.ImageClassVesk = HiddenPicture("ImageClassVesk", "class_drovix.png", c.PanelLogin);
    c.ImageClassZentil = HiddenPicture("ImageClassZentil", "class_zentil.png", c.PanelLogin);

    // The login box.
    c.PanelLogin2 = new TPanel(QStringLiteral("PanelLogin2"), c.PanelLogin);
    c.PanelLogin2->SetColor(Qt::white);
    c.PanelLogin2->setFont(ArialPixels(16));
    c.PanelLogin2->SetBorderColor(QColor(208, 213, 221));
    c.PanelLogin2->resize(BoxWidth, BoxHeight);

    c.Image1 = new TImage(QStringLiteral("Image1"), c.PanelLogin2);
    c.Image1->SetPicture(TPictures::Image(QStringLiteral("icon_cloud_red.png")));
    c.Image1->setGeometry(40, 22, 30, 30);
    c.LabelLogin1 = NewLabel("LabelLogin1", QStringLiteral("Cloud App"), 37, c.PanelLogin2);
    PlaceOnRow(c.LabelLogin1, 80, 14, 46);
    c.LabelLogin2 = NewLabel("LabelLogin2", QStringLiteral("To Continue, please login with your provided credentials."),
                             19, c.PanelLogin2);
    c.LabelLogin2->move(40, 72);

    constexpr int FieldLeft = 290;
    constexpr int FieldWidth = 380;
    constexpr int RowHeight = 32;
    c.LabelLoginUser = NewLabel("LabelLoginUser", QStringLiteral("Username:"), 16, c.PanelLogin2);
    c.LoginUser = NewField("LoginUser", c.PanelLogin2);
    c.LoginUser->setGeometry(FieldLeft, 116, FieldWidth, RowHeight);
    c.LabelLoginPassword = NewLabel("LabelLoginPassword", QStringLiteral("Password:"), 16, c.PanelLogin2);
    c.LoginPassword = NewField("LoginPassword", c.PanelLogin2);
    c.LoginPassword->setEchoMode(QLineEdit::Password);
    c.LoginPassword->setGeometry(FieldLeft, 158, FieldWidth, RowHeight);
    c.SpeedPassword = new QToolButton(c.PanelLogin2);
    c.SpeedPassword->setObjectName(QStringLiteral("SpeedPassword"));
    c.SpeedPassword->setToolTip(QStringLiteral("Show Password"));
    c.SpeedPassword->setIcon(TPictures::Icon(QStringLiteral("eye")));
    c.SpeedPassword->setIconSize(QSize(22, 22));
    c.SpeedPassword->setAutoRaise(true);
    c.SpeedPassword->setFocusPolicy(Qt::NoFocus);
    c.SpeedPassword->setGeometry(FieldLeft + FieldWidth + 4, 158, RowHeight, RowHeight);
    c.SpeedPassword->setEnabled(false);
    c.LabelLogin5 = NewLabel("LabelLogin5", QStringLiteral("Save Credentials and Autologin"), 16, c.PanelLogin2);
    c.LoginSave = new TToggleSwitch(QStringLiteral("LoginSave"), c.PanelLogin2);
    c.LoginSave->setFont(ArialPixels(16));
    c.LoginSave->SetStateCaptions(QStringLiteral("Yes"), QStringLiteral("No"));
    c.LoginSave->SetOn(true);
    c.LoginSave->setGeometry(FieldLeft, 204, 120, RowHeight);

    c.PanelLoginContinue = new TPanel(QStringLiteral("PanelLoginContinue"), c.PanelLogin2);
    c.PanelLoginContinue->SetColor(Qt::black);
    c.PanelLoginContinue->SetHoverColor(QColor(60, 60, 60));
    c.PanelLoginContinue->SetFontColor(Qt::white);
    c.PanelLoginContinue->setFont(ArialPixels(18, true));
    c.PanelLoginContinue->SetCaption(QStringLiteral("Login   "));
    c.PanelLoginContinue->SetCaptionAlignment(Qt::AlignCenter, 0, 28);
    c.PanelLoginContinue->setGeometry(BoxWidth - 40 - 170, 200, 170, 42);
    c.ImageLoginContinue = new TImage(QStringLiteral("ImageLoginContinue"), c.PanelLoginContinue);
    c.ImageLoginContinue->SetPicture(TPictures::IconPixmap(QStringLiteral("continue"), 20));
    c.ImageLoginContinue->SetStretch(false);
    c.ImageLoginContinue->setGeometry(170 - 40, 0, 32, 42);

    c.LabelMessage = NewLabel("LabelMessage", QStringLiteral("External Message"), 27, c.PanelLogin2);
    c.LabelMessage->setAlignment(Qt::AlignCenter);
    c.LabelMessage->setAutoFillBackground(true);
    QPalette tip = c.LabelMessage->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    c.LabelMessage->setPalette(tip);
    c.LabelMessage->setGeometry(1, BoxHeight - 46, BoxWidth - 2, 45);
    c.LabelMessage->hide();
}

void TLoginPage::PanelLoginResize(TMainComponents &c)
{
    const int W = c.PanelLogin->width();
    const int H = c.PanelLogin->height();
    c.ImageLogin->setGeometry(0, 0, W, H);
    for (QLabel *label : {c.LabelTop1, c.LabelTop2, c.LabelTop3})
        label->adjustSize();

    // The captions of the login box follow the interface language; their rows stay.
    PlaceOnRow(c.LabelLoginUser, 40, 116, 32);
    PlaceOnRow(c.LabelLoginPassword, 40, 158, 32);
    PlaceOnRow(c.LabelLogin5, 40, 204, 32);
    c.LabelLogin2->adjustSize();

    c.LabelTop1->move((W - c.LabelTop1->width()) / 2, c.LabelTop1->y());
    c.LabelTop2->move((W - c.LabelTop2->width()) / 2, c.LabelTop2->y());
    const int top3Left = (W - (c.LabelTop3->width() + c.ImageWebSiteLink->width() + 6)) / 2;
    c.LabelTop3->move(top3Left, c.LabelTop3->y());
    c.LabelTop1->move(c.LabelTop1->x(), int(std::lround(((H - c.LabelTop1->height()) / 2) * 0.2)));
    c.LabelTop2->move(c.LabelTop2->x(), c.LabelTop1->y() + c.LabelTop1->height() + 10);
    c.LabelTop3->move(c.LabelTop3->x(), c.LabelTop2->y() + c.LabelTop3->height() + 15);
    c.ImageWebSiteLink->move(c.LabelTop3->x() + c.LabelTop3->width() + 6, c.LabelTop3->y());
    c.PanelLogin2->move((W - c.PanelLogin2->width()) / 2,
                        (H - (c.PanelLogin2->height() + c.LabelTop3->y())) / 2 + c.LabelTop3->y());
}
