#include "app/TMainBottomBar.h"

#include "app/TImage.h"
#include "app/TMainComponents.h"
#include "app/TPanel.h"
#include "app/TWindowFonts.h"
#include "resources/TPictures.h"

#include <QHBoxLayout>
#include <QLabel>

void TMainBottomBar::Build(TMainComponents &c, QWidget *window)
{
    const QFont font = ArialPixels(13, true);

    c.PanelBottom = new TPanel(QStringLiteral("PanelBottom"), window);
    c.PanelBottom->SetColor(Qt::black);
    c.PanelBottom->SetFontColor(Qt::white);
    c.PanelBottom->setFont(font);
    c.PanelBottom->setFixedHeight(Height);
    QPalette white = c.PanelBottom->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    c.PanelBottom->setPalette(white);

    c.PanelBottomQuenvar = new TPanel(QStringLiteral("PanelBottomQuenvar"), c.PanelBottom);
    c.PanelBottomRestart = new TPanel(QStringLiteral("PanelBottomRestart"), c.PanelBottomQuenvar);
    c.PanelBottomRestart->SetCaption(QStringLiteral("Restart"));
    c.PanelBottomRestart->SetFontColor(QColor(255, 90, 90));
    c.PanelBottomRestart->SetAutoWidth(16);
    c.PanelBottomRestart->setToolTip(QStringLiteral("Restart Quenvar University Cloud App"));
    c.PanelBottomRestart->setCursor(Qt::PointingHandCursor);
    c.PanelBottomRestart->hide();
    c.LabelBottomQuenvar = new QLabel(QStringLiteral("Quenvar University Control Germany"), c.PanelBottomQuenvar);
    c.LabelBottomQuenvar->setObjectName(QStringLiteral("LabelBottomQuenvar"));
    c.LabelBottomQuenvar->setTextFormat(Qt::PlainText);
    auto *left = new QHBoxLayout(c.PanelBottomQuenvar);
    left->setContentsMargins(6, 0, 0, 0);
    left->setSpacing(6);
    left->addWidget(c.PanelBottomRestart);
    left->addWidget(c.LabelBottomQuenvar, 1);

    c.ImageCloudStatus = new TImage(QStringLiteral("ImageCloudStatus"), c.PanelBottom);
    c.ImageCloudStatus->SetPicture(TPictures::Image(QStringLiteral("status_ok.png")));
    c.ImageCloudStatus->setFixedSize(14, 14);
    c.ImageCloudStatus->setToolTip(QStringLiteral("Status Quenvar University Cloud"));
    c.ImageCloudStatus->setCursor(Qt::PointingHandCursor);

    c.PanelBottomAbout = new TPanel(QStringLiteral("PanelBottomAbout"), c.PanelBottom);
    c.PanelBottomAbout->SetCaption(QStringLiteral("About  "));
    c.PanelBottomAbout->SetFontColor(Qt::white);
    c.PanelBottomAbout->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter, 4, 16);
    c.PanelBottomAbout->SetAutoWidth(24);
    c.ImageBottomAbout = new TImage(QStringLiteral("ImageBottomAbout"), c.PanelBottomAbout);
    c.ImageBottomAbout->SetPicture(TPictures::IconPixmap(QStringLiteral("about"), 12));
    c.ImageBottomAbout->SetStretch(false);
    auto *about = new QHBoxLayout(c.PanelBottomAbout);
    about->setContentsMargins(0, 0, 2, 0);
    about->addStretch(1);
    about->addWidget(c.ImageBottomAbout);
    c.PanelBottomAbout->hide();

    auto *row = new QHBoxLayout(c.PanelBottom);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(6);
    row->addWidget(c.PanelBottomQuenvar, 1);
    row->addWidget(c.ImageCloudStatus);
    row->addWidget(c.PanelBottomAbout);
}
