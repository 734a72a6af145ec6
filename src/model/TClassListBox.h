#pragma once

#include <QString>

class tQuenuClass;

// The list a class record adds itself to: one entry whose text is the record's sort key and whose attached
// object is the record. Whether the list owns the record is the list's business.
class TClassListBox
{
public:
    virtual ~TClassListBox() = default;
    virtual void AddObject(const QString &aText, tQuenuClass *aObject) = 0;
};
