#pragma once

#include "model/TClassCard.h"
#include "model/TClassImages.h"
#include "model/TClassListBox.h"

#include <QListWidget>
#include <memory>
#include <vector>

class tQuenuClass;

// The class list of the classes page: one entry per class record, kept sorted by the entries' texts (the
// records' sort keys), each drawn as the record's card. The list owns the records it holds.
class TClassListWidget
    : public QListWidget
    , public TClassListBox
{
    Q_OBJECT
public:
    static constexpr int ItemHeight = 300;

    explicit TClassListWidget(QWidget *parent = nullptr);
    ~TClassListWidget() override;

    // Takes the record; its entry goes after the entries with a lower or equal text.
    void AddObject(const QString &aText, tQuenuClass *aObject) override;
    tQuenuClass *Object(int row) const;
    QList<tQuenuClass *> Objects() const;
    // Frees every record and removes all entries.
    void Clear();
    // The record of the first selected entry, or none.
    tQuenuClass *SelectedObject() const;

    // The colours and font the cards take from the list: its own colour, and the system's 3-D light colour
    // for the selected card of the focused list.
    static TCardListLook CardLook(const QWidget &list);

    // The pictures the cards draw with (the window's table).
    void SetImages(const TClassImages *images) { fImages = images; }
    const TClassImages *Images() const { return fImages; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::vector<std::unique_ptr<tQuenuClass>> fRecords;
    const TClassImages *fImages = nullptr;
};
