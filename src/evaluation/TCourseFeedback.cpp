#include "evaluation/TCourseFeedback.h"

#include "evaluation/TCourseFeedbackTexts.h"
#include "evaluation/TFeedbackText.h"
#include "evaluation/TRatingPanel.h"
#include "evaluation/TStarImage.h"
#include "model/tQuenuClass.h"
#include "resources/TPictures.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int ClientWidth = 741;
constexpr int TopStrip = 2;
constexpr int ButtonBar = 47;
constexpr int ContentWidth = 722;
constexpr int RatingPanelLeft = 500;
constexpr int ItemHeight = 28;
constexpr int HeaderHeight = 24;

QPixmap Legend(const QString &file)
{
    return QPixmap::fromImage(TPictures::Image(file)).scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TCourseFeedback::TCourseFeedback(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CourseFeedback"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    BuildComponents();
    FormCreate();
}

TCourseFeedback::~TCourseFeedback() = default;

QLabel *TCourseFeedback::AddLabel(QWidget *parent, const QString &name, const QRect &geometry, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    fLabels.append(label);
    return label;
}

QWidget *TCourseFeedback::BuildDataProtection(QWidget *content, int *y)
{
    auto *field0 = new QWidget(content);
    field0->setObjectName(QStringLiteral("Field0"));
    field0->setGeometry(0, *y, ContentWidth, 96);
    AddLabel(field0, QStringLiteral("Label01"), QRect(12, 10, 400, 18), true);
    QLabel *text = AddLabel(field0, QStringLiteral("Label02"), QRect(12, 30, ContentWidth - 24, 60));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    *y += 96;
    return field0;
}

void TCourseFeedback::BuildRatingSection(QWidget *content, int section, int items, int *y)
{
    const int height = HeaderHeight + 4 + items * ItemHeight + 8;
    auto *panel = new QWidget(content);
    panel->setObjectName(QStringLiteral("Field%1").arg(section));
    panel->setGeometry(0, *y, ContentWidth, height);

    QLabel *header =
        AddLabel(panel, QStringLiteral("Field%1").arg(section * 10), QRect(0, 0, ContentWidth, HeaderHeight), true);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("background-color: silver;"));
    // Sad, neutral and happy above star columns 1, 3 and 5.
    const QStringList faces{QStringLiteral("face_sad.png"), QStringLiteral("face_neutral.png"),
                            QStringLiteral("face_happy.png")};
    for (int i = 0; i < 3; ++i) {
        auto *face = new QLabel(header);
        face->setObjectName(QStringLiteral("Legend%1%2").arg(section).arg(i * 2 + 1));
        face->setPixmap(Legend(faces.at(i)));
        face->setGeometry(RatingPanelLeft + 5 + i * 60, 2, 20, 20);
    }

    for (int item = 1; item <= items; ++item) {
        const QString digits = QString::number(section * 10 + item);
        const int top = HeaderHeight + 4 + (item - 1) * ItemHeight;
        AddLabel(panel, QStringLiteral("Label") + digits, QRect(16, top + 4, RatingPanelLeft - 24, 18));
        auto *rating = new TRatingPanel(QStringLiteral("Field") + digits, panel);
        rating->move(RatingPanelLeft, top);
        connect(rating, &TRatingPanel::StarClicked, this, &TCourseFeedback::StarClick);
        fPanels.insert(rating->objectName(), rating);
    }
    *y += height;
}

void TCourseFeedback::BuildCommentSection(QWidget *content, int *y)
{
    auto *panel = new QWidget(content);
    panel->setObjectName(QStringLiteral("Field6"));
    QLabel *header = AddLabel(panel, QStringLiteral("Field60"), QRect(0, 0, ContentWidth, HeaderHeight), true);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("background-color: silver;"));
    int top = HeaderHeight + 8;
    AddLabel(panel, QStringLiteral("Label61"), QRect(12, top, ContentWidth - 24, 18));
    top += 22;
    // One row in the order Internet, Superior, Course brochure, Project, Other.
    int left = 12;
    for (const int n : {61, 62, 63, 64, 65}) {
        auto *box = new QCheckBox(panel);
        box->setObjectName(QStringLiteral("Field%1").arg(n));
        box->setGeometry(left, top, 135, 22);
        fCheckBoxes.insert(box->objectName(), box);
        left += 140;
    }
    top += 34;
    for (const int n : {66, 67, 68, 69}) {
        AddLabel(panel, QStringLiteral("Label%1").arg(n - 4), QRect(12, top, ContentWidth - 24, 18));
        top += 20;
        auto *memo = new QPlainTextEdit(panel);
        memo->setObjectName(QStringLiteral("Field%1").arg(n));
        memo->setGeometry(12, top, ContentWidth - 24, 100);
        memo->setTabChangesFocus(true);
        // The memo refuses input beyond its length; a paste is cut at the limit.
        connect(memo, &QPlainTextEdit::textChanged, this, [memo] {
            const QString text = memo->toPlainText();
            if (text.size() <= MemoMaxLength)
                return;
            QTextCursor cursor = memo->textCursor();
            const int position = qMin(cursor.position(), MemoMaxLength);
            memo->setPlainText(text.left(MemoMaxLength));
            cursor = memo->textCursor();
            cursor.setPosition(position);
            memo->setTextCursor(cursor);
        });
        fMemos.insert(memo->objectName(), memo);
        top += 110;
    }
    AddLabel(panel, QStringLiteral("Label66"), QRect(12, top, ContentWidth - 24, 24), true);
    top += 34;
    panel->setGeometry(0, *y, ContentWidth, top);
    *y += top;
}

void TCourseFeedback::BuildComponents()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    int y = 0;
    BuildDataProtection(content, &y);
    const int items[] = {6, 5, 3, 5, 1};
    for (int section = 1; section <= 5; ++section)
        BuildRatingSection(content, section, items[section - 1], &y);
    BuildCommentSection(content, &y);
    // The scroll range is fixed, whatever the sections take.
    content->setFixedSize(ContentWidth, qMax(y, ScrollRange));
    ScrollBox1->setWidget(content);
    ScrollBox1->verticalScrollBar()->setSingleStep(ScrollIncrement);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TCourseFeedback::ButtonOKClick);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    RadioButtonEnglish = new QRadioButton(this);
    RadioButtonEnglish->setObjectName(QStringLiteral("RadioButtonEnglish"));
    RadioButtonEnglish->setChecked(true);
    RadioButtonGerman = new QRadioButton(this);
    RadioButtonGerman->setObjectName(QStringLiteral("RadioButtonGerman"));
    connect(RadioButtonEnglish, &QRadioButton::clicked, this, &TCourseFeedback::RadioButtonLanguageClick);
    connect(RadioButtonGerman, &QRadioButton::clicked, this, &TCourseFeedback::RadioButtonLanguageClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TCourseFeedback::Timer1Timer);
    Timer1->start();
    // The button follows the scroll position at once as well, not only at the next tick.
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TCourseFeedback::Timer1Timer);

    // Every wheel turn over the form scrolls the box, whichever control is under the pointer.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    ApplyTexts(false);
}

void TCourseFeedback::FormCreate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ApplyWorkAreaHeight(screen ? screen->availableGeometry().height() : 800);
    for (TRatingPanel *panel : std::as_const(fPanels)) {
        for (TStarImage *star : panel->Stars())
            star->SetPicture(0);
    }
    // Styled now, at program start, so the first showing only lays out and paints.
    ensurePolished();
}

void TCourseFeedback::ApplyWorkAreaHeight(int workAreaHeight)
{
    const int height = workAreaHeight - 25;
    setFixedSize(ClientWidth, height);
    ScrollBox1->setGeometry(0, TopStrip, ClientWidth, height - TopStrip - ButtonBar);
    const int buttonTop = height - ButtonBar + 10;
    ButtonOK->setGeometry(ClientWidth - 380, buttonTop, 200, 28);
    ButtonCancel->setGeometry(ClientWidth - 170, buttonTop, 160, 28);
    RadioButtonEnglish->setGeometry(12, buttonTop + 4, 90, 20);
    RadioButtonGerman->setGeometry(104, buttonTop + 4, 90, 20);
    Timer1Timer();
}

void TCourseFeedback::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TCourseFeedback::FormShow()
{
    // Centred on the screen (not on the window), as tall as its work area allows.
    if (const QScreen *shown = screen()) {
        const QRect area = shown->availableGeometry();
        const QRect frame = frameGeometry();
        move(area.center().x() - frame.width() / 2, qMax(area.top(), area.center().y() - frame.height() / 2));
    }
    ScrollBox1->verticalScrollBar()->setValue(0);
    SetFeedbackdata(QuenuClass ? QuenuClass->FeedbackData() : QString());
    const QString lang = QuenuClass ? QuenuClass->GetXMLValueAsString(QStringLiteral("Language")).toUpper() : QString();
    const bool german = lang == QLatin1String("DEUTSCH") || lang == QLatin1String("GERMAN");
    RadioButtonGerman->setChecked(german);
    RadioButtonEnglish->setChecked(!german);
    ApplyTexts(german);
    // Scrolled back to the top, the send button is off again right away.
    Timer1Timer();
}

bool TCourseFeedback::IsGerman() const
{
    return RadioButtonGerman->isChecked();
}

void TCourseFeedback::RadioButtonLanguageClick()
{
    ApplyTexts(RadioButtonGerman->isChecked());
}

void TCourseFeedback::ApplyTexts(bool german)
{
    const QHash<QString, QString> &texts = TCourseFeedbackTexts::Texts(german);
    setWindowTitle(texts.value(QStringLiteral("Caption")));
    for (QLabel *label : std::as_const(fLabels))
        label->setText(texts.value(label->objectName()));
    for (QCheckBox *box : std::as_const(fCheckBoxes))
        box->setText(texts.value(box->objectName()));
    ButtonOK->setText(texts.value(QStringLiteral("ButtonOK")));
    ButtonCancel->setText(texts.value(QStringLiteral("ButtonCancel")));
    RadioButtonEnglish->setText(texts.value(QStringLiteral("RadioButtonEnglish")));
    RadioButtonGerman->setText(texts.value(QStringLiteral("RadioButtonGerman")));
    // Item 4.5's stars show the same hints as every other item's.
    for (TRatingPanel *panel : std::as_const(fPanels)) {
        for (TStarImage *star : panel->Stars())
            star->setToolTip(TCourseFeedbackTexts::StarHint(star->Value(), german));
    }
}

void TCourseFeedback::StarClick(TRatingPanel *panel, int value)
{
    panel->SetRating(QString::number(value));
    panel->RedrawStars();
}

QString TCourseFeedback::GetFeedbackdata() const
{
    QHash<QString, QString> values;
    for (auto it = fPanels.cbegin(); it != fPanels.cend(); ++it)
        values.insert(it.key(), it.value()->Rating());
    for (auto it = fCheckBoxes.cbegin(); it != fCheckBoxes.cend(); ++it)
        values.insert(it.key(), it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (auto it = fMemos.cbegin(); it != fMemos.cend(); ++it)
        values.insert(it.key(), it.value()->toPlainText());
    const QString enrollment = QuenuClass ? QuenuClass->GetXMLValueAsString(QStringLiteral("EnrollmentId")) : QString();
    return TFeedbackText::Write(enrollment, values);
}

void TCourseFeedback::SetFeedbackdata(const QString &text)
{
    const QHash<QString, QString> values = TFeedbackText::Read(text);
    for (auto it = fPanels.cbegin(); it != fPanels.cend(); ++it) {
        it.value()->SetRating(values.value(it.key()));
        it.value()->RedrawStars();
    }
    for (auto it = fCheckBoxes.cbegin(); it != fCheckBoxes.cend(); ++it)
        it.value()->setChecked(values.value(it.key()) == QLatin1String("1"));
    for (auto it = fMemos.cbegin(); it != fMemos.cend(); ++it) {
        if (it.value()->toPlainText() != values.value(it.key()))
            it.value()->setPlainText(values.value(it.key()));
    }
}

void TCourseFeedback::Timer1Timer()
{
    const int position = ScrollBox1->verticalScrollBar()->value();
    const int boxHeight = ScrollBox1->height();
    ButtonOK->setEnabled(ScrollRange - boxHeight - 50 < position);
}

void TCourseFeedback::FormMouseWheel(int delta)
{
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    const int step = 3 * bar->singleStep();
    bar->setValue(bar->value() + (delta > 0 ? -step : step));
}

bool TCourseFeedback::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->angleDelta().y() != 0) {
            FormMouseWheel(wheel->angleDelta().y());
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCourseFeedback::ButtonOKClick()
{
    if (QuenuClass)
        QuenuClass->SetFeedbackData(GetFeedbackdata());
    accept();
}
