#pragma once

#include "app/TPanel.h"

class QToolButton;
class QTreeWidget;

// The broadcast messages below the menu bar: one row per group that has a message.
class TMessagesPanel : public TPanel
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 28;
    static constexpr int Margin = 5;

    explicit TMessagesPanel(QWidget *parent = nullptr);

    QTreeWidget *ListViewMessages;
    QToolButton *SpeedButtonClearMessages;

    // Replaces the rows: one per non-empty text, in the order students, trainers, schedulers, admins.
    // Returns the number of rows.
    int SetMessages(const QString &students, const QString &trainers, const QString &schedulers, const QString &admins);
    int RowCount() const;
    // The height the panel needs for its rows: 28 per row, the margins and 8 more; 0 without rows.
    static int HeightFor(int rows);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitColumns();
};
