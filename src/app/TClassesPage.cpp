#include "app/TClassesPage.h"

#include "app/TClassListWidget.h"
#include "app/TElidedLabel.h"
#include "app/TMainComponents.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "app/TWindowFonts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A black button panel with its caption in white.
TPanel *BlackButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *panel = new TPanel(QLatin1String(name), parent);
    panel->SetColor(Qt::black);
    panel->SetHoverColor(QColor(60, 60, 60));
    panel->SetFontColor(Qt::white);
    panel->SetCaption(caption);
    panel->SetAutoWidth(28);
    panel->setFixedHeight(30);
    return panel;
}

// A caption panel on the trainer bar, plain text.
TPanel *TextPanel(const char *name, const QString &caption, QWidget *parent)
{
    auto *panel = new TPanel(QLatin1String(name), parent);
    panel->SetCaption(caption);
    panel->SetCaptionAlignment(Qt::AlignRight | Qt::AlignVCenter, 0, 6);
    panel->SetAutoWidth(12);
    return panel;
}

} // namespace

void TClassesPage::Build(TMainComponents &c, QWidget *pageArea)
{
    c.PanelClasses = new TPanel(QStringLiteral("PanelClasses"), pageArea);
    c.PanelClasses->SetColor(Qt::white);

    // The connection test, shown when no class can be joined.
    c.PanelTestMode = new TPanel(QStringLiteral("PanelTestMode"), c.PanelClasses);
    c.PanelTestMode->SetColor(QColor(245, 246, 248));
    c.PanelTestMode->setFixedHeight(80);
    c.LabelTestText = new QLabel(c.PanelTestMode);
    c.LabelTestText->setObjectName(QStringLiteral("LabelTestText"));
    c.LabelTestText->setText(QStringLiteral(
        "To test the connection to the Quenvar University Cloud, please press the button \"Test Connection\". If "
        "the connection fails, please check your internet connection and firewall rules (Remote desktop protocol "
        "must not be blocked by your company)."));
    c.LabelTestText->setWordWrap(true);
    c.LabelTestText->setAlignment(Qt::AlignCenter);
    c.PanelTestConnection = BlackButton("PanelTestConnection", QStringLiteral("Test Connection"), c.PanelTestMode);
    c.PanelTestConnection->setCursor(Qt::PointingHandCursor);
    c.PanelTestMode->hide();

    // Header and list.
    c.PanelClassesTop = new TPanel(QStringLiteral("PanelClassesTop"), c.PanelClasses);
    c.PanelClassesTopLabels = new TPanel(QStringLiteral("PanelClassesTopLabels"), c.PanelClassesTop);
    c.LabelClassesTop = new QLabel(QStringLiteral("Upcoming Classes"), c.PanelClassesTopLabels);
    c.LabelClassesTop->setObjectName(QStringLiteral("LabelClassesTop"));
    c.LabelClassesTop->setFont(ArialPixels(27, true));
    c.LabelClassesTopHint = new QLabel(c.PanelClassesTopLabels);
    c.LabelClassesTopHint->setObjectName(QStringLiteral("LabelClassesTopHint"));
    c.LabelClassesTopHint->setText(QStringLiteral(
        "To connect to your Quenvar University Cloud System click on \"Connect\" and select a User below \"Connect "
        "as...\" or select \"Connect\" to enter other credentials during login. Connection is only available "
        "between class start and end time."));
    c.LabelClassesTopHint->setWordWrap(true);
    QPalette grey = c.LabelClassesTopHint->palette();
    grey.setColor(QPalette::WindowText, QColor(90, 90, 90));
    c.LabelClassesTopHint->setPalette(grey);
    auto *labels = new QVBoxLayout(c.PanelClassesTopLabels);
    labels->setContentsMargins(20, 14, 20, 10);
    labels->setSpacing(4);
    labels->addWidget(c.LabelClassesTop);
    labels->addWidget(c.LabelClassesTopHint);

    c.ListBoxClasses = new TClassListWidget(c.PanelClassesTop);
    auto *top = new QVBoxLayout(c.PanelClassesTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(c.PanelClassesTopLabels);
    top->addWidget(c.ListBoxClasses, 1);

    // The trainers' bar.
    c.PanelTrainer = new TPanel(QStringLiteral("PanelTrainer"), c.PanelClasses);
    c.PanelTrainer->SetColor(QColor(235, 237, 240));
    c.PanelTrainer->setFixedHeight(48);
    c.LabelTrainer = new TElidedLabel(QStringLiteral("For Trainers and Administrators:"), c.PanelTrainer);
    c.LabelTrainer->setObjectName(QStringLiteral("LabelTrainer"));
    c.LabelTrainer->setFont(ArialPixels(13, true));
    c.PanelTrainerFeedback = BlackButton("PanelTrainerFeedback", QStringLiteral("Course Evaluation"), c.PanelTrainer);
    c.PanelTrainerFeedback->setCursor(Qt::PointingHandCursor);
    c.PanelTrainerConnect = BlackButton("PanelTrainerConnect", QStringLiteral("Connect to"), c.PanelTrainer);
    c.ComboBoxTrainer = new QComboBox(c.PanelTrainer);
    c.ComboBoxTrainer->setObjectName(QStringLiteral("ComboBoxTrainer"));
    c.ComboBoxTrainer->setMinimumWidth(150);
    c.ComboBoxTrainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    c.ComboBoxTrainer->setMaximumWidth(300);
    c.PanelTrainerAuth = TextPanel("PanelTrainerAuth", QStringLiteral("Network Level Authentication"), c.PanelTrainer);
    c.ComboBoxTrainerAuth = new QComboBox(c.PanelTrainer);
    c.ComboBoxTrainerAuth->setObjectName(QStringLiteral("ComboBoxTrainerAuth"));
    c.ComboBoxTrainerAuth->addItems({QStringLiteral("No"), QStringLiteral("Yes"), QStringLiteral("Auto")});
    c.PanelTrainerRDGW = TextPanel("PanelTrainerRDGW", QStringLiteral("Use RD-Gateway"), c.PanelTrainer);
    c.ToggleSwitchRDGW = new TToggleSwitch(QStringLiteral("ToggleSwitchRDGW"), c.PanelTrainer);
    c.ToggleSwitchRDGW->SetStateCaptions(QStringLiteral("On"), QStringLiteral("Off"));
    auto *trainer = new QHBoxLayout(c.PanelTrainer);
    trainer->setContentsMargins(20, 0, 12, 0);
    trainer->setSpacing(10);
    trainer->addWidget(c.LabelTrainer);
    trainer->addWidget(c.PanelTrainerFeedback);
    trainer->addSpacing(10);
    trainer->addWidget(c.PanelTrainerConnect);
    trainer->addWidget(c.ComboBoxTrainer, 1);
    trainer->addWidget(c.PanelTrainerAuth);
    trainer->addWidget(c.ComboBoxTrainerAuth);
    trainer->addWidget(c.PanelTrainerRDGW);
    trainer->addWidget(c.ToggleSwitchRDGW);
    c.PanelTrainer->hide();

    auto *page = new QVBoxLayout(c.PanelClasses);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(c.PanelTestMode);
    page->addWidget(c.PanelClassesTop, 1);
    page->addWidget(c.PanelTrainer);
}

void TClassesPage::PanelTestModeResize(TMainComponents &c)
{
    const int width = c.PanelTestMode->width();
    c.LabelTestText->setGeometry(20, 6, width - 40, 36);
    c.PanelTestConnection->move((width - c.PanelTestConnection->width()) / 2, 44);
}
