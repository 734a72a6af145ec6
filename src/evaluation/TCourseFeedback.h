#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;
class TRatingPanel;
class tQuenuClass;

// The course evaluation form: twenty rating items in five sections, five check boxes and four comments in a
// scroll box, in English or German as the class asks. It reads and writes its whole content as the evaluation
// text; OK stores that text in the class record, Cancel leaves the record as it was.
class TCourseFeedback : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ScrollRange = 1500;
    static constexpr int ScrollIncrement = 8;
    static constexpr int MemoMaxLength = 500;

    explicit TCourseFeedback(QWidget *parent = nullptr);
    ~TCourseFeedback() override;

    // The class being evaluated (not owned); set before the form is shown.
    tQuenuClass *QuenuClass = nullptr;

    QString Feedbackdata() const { return GetFeedbackdata(); }
    void SetFeedbackdata(const QString &text);
    QString GetFeedbackdata() const;

    // Handlers.
    void FormCreate();
    // Runs when the form is shown: an activation by switching windows must not reload (and so lose) the text.
    void FormShow();
    void StarClick(TRatingPanel *panel, int value);
    void RadioButtonLanguageClick();
    void Timer1Timer();
    void FormMouseWheel(int delta);
    void ButtonOKClick();

    // Sets the height from the screen's work area: the work area's height minus 25 pixels.
    void ApplyWorkAreaHeight(int workAreaHeight);
    bool IsGerman() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildComponents();
    QWidget *BuildDataProtection(QWidget *content, int *y);
    void BuildRatingSection(QWidget *content, int section, int items, int *y);
    void BuildCommentSection(QWidget *content, int *y);
    QLabel *AddLabel(QWidget *parent, const QString &name, const QRect &geometry, bool bold = false);
    void ApplyTexts(bool german);

    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QRadioButton *RadioButtonEnglish = nullptr;
    QRadioButton *RadioButtonGerman = nullptr;
    QTimer *Timer1 = nullptr;
    QHash<QString, TRatingPanel *> fPanels;
    QHash<QString, QCheckBox *> fCheckBoxes;
    QHash<QString, QPlainTextEdit *> fMemos;
    QList<QLabel *> fLabels;
};
