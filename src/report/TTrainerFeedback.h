#pragma once

#include "report/TReportDataSource.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TReportArea;

// The feedback report: the filter column (date range, trainer, class code, type and name) and the report area.
// Made once at program start; every showing reconnects and refills the filters.
class TTrainerFeedback : public QDialog
{
    Q_OBJECT
public:
    explicit TTrainerFeedback(QWidget *parent = nullptr);
    ~TTrainerFeedback() override;

    // The client area of the window.
    static constexpr int ClientWidth = 1661;
    static constexpr int ClientHeight = 861;
    // The window's outer size: its frame once it has been shown, else the client area with a dialog frame.
    QSize OuterSize() const;

    // Display name of the logged-in user, set by the main window before showing.
    QString TrainerName;
    // The program's general error display; by default a message box.
    std::function<void(const QString &)> ShowError;

    // Handlers.
    void FormActivate();
    void FillTrainerList();
    void FillClassCodeList();
    void FillClassTypeList();
    void FillClassNameList();
    void ClassTrainerChange();
    void ClassCodeChange();
    void ClassTypeChange();
    void PanelLoginContinueClick();
    void PanelOKClick();
    // Escape and the close box do nothing while a search runs.
    void reject() override;

    // The filters as the lists show them: the "all" entry stands for no filter, whatever its text.
    TReportFilter CurrentFilter() const;
    bool Searching() const { return fSearching; }
    TReportDataSource &DataSource() { return fSource; }
    // How often (ms) a running search lets the window repaint.
    int RepaintInterval = 100;
    // Called after every repaint pause of a running search (tests click into a running search through it).
    std::function<void()> SearchProgressHook;

    // Item data role that marks a list's "all" entry.
    static constexpr int AllEntryRole = Qt::UserRole + 1;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BuildFilterColumn();
    void FillList(QComboBox *list, TReportDataSource::TList kind);
    void Report(bool ok);
    static void AddAllEntry(QComboBox *list);

    TReportDataSource fSource;
    TReportArea *fArea = nullptr;
    QWidget *fFilterColumn = nullptr;
    QComboBox *fClassTrainer = nullptr;
    QComboBox *fClassCode = nullptr;
    QComboBox *fClassType = nullptr;
    QComboBox *fClassName = nullptr;
    QDateEdit *fClassStartDate = nullptr;
    QDateEdit *fClassEndDate = nullptr;
    QPushButton *fSearch = nullptr;
    QPushButton *fOK = nullptr;
    bool fSearching = false;
    QString fListError; // the first read error of an activation, shown once it is done
};
