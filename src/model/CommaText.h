#pragma once

#include <QString>
#include <QStringView>

// The value of aName in aText, a comma-separated list of Name=Value items: the part after the first "=" of
// the first item whose part before it equals aName (letter case ignored); empty when no item has that name.
// Outside double quotes, blanks and other characters up to code 32 end an item as a comma does; an item
// that starts with a double quote runs to the closing one, and a doubled double quote inside stands for one.
QString GetCommaTextValue(QStringView aName, QStringView aText);
