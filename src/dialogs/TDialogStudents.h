#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QWidget;
class tQuenuClass;

// The students of one class, for its trainer: one row per remote account with user name, password, training
// node, port and the student's name. A click on a column header sorts by it, a second click reverses. Made for
// one showing by the opener, which sets QuenuClass first.
class TDialogStudents : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultOk = 1;

    explicit TDialogStudents(QWidget *parent = nullptr);

    tQuenuClass *QuenuClass = nullptr;

    QTreeWidget *ListViewStudents;
    QWidget *PanelButtons;
    QPushButton *ButtonOK;

    // The sort state: column number from 1, negative for descending order.
    int SortTag() const { return fSortTag; }

    void FormCreate();
    // Sets the title and fills the rows from QuenuClass.
    void FormActivate();
    // c counts from 1.
    void ListViewStudentsColumnClick(int c);

    // The rules of a row, open for tests.
    struct TUserSplit
    {
        QString Name;
        QString Node;
    };
    // "student01 (PC-07)" gives "student01" and "PC-07"; a name without a "(...)" part stays whole.
    static TUserSplit SplitUserName(const QString &u);
    // The student's name from a logon name of the user domain ("max.mustermann@domain" gives "Max Mustermann");
    // a logon name of another domain as it is.
    static QString StudentName(const QString &logonName, const QString &userDomain);
    // The order of two rows (texts of the five columns) under a sort tag: < 0, 0 or > 0.
    static int ListViewStudentsCompare(const QStringList &row1, const QStringList &row2, int tag);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillRows();
    void SortRows();

    int fSortTag = 1;
};
