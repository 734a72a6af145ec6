#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Reads the top-level values of a settings file in the format QSettings writes on Linux (INI with its
// escapes). The settings store parses the file itself because QSettings keeps a read-only file cached
// by size and time stamp, which misses an edit made by another process within the same clock tick.
class TIniValueReader
{
public:
    enum class TKind { Text, List, Other };
    struct TValue
    {
        TKind kind = TKind::Text;
        QString text; // the text, or the list items joined by ","
    };

    // Values of the [General] section (and lines before any section), by key.
    static QHash<QString, TValue> Read(const QByteArray &content);

    // One value as QSettings would unescape it; exposed for tests.
    static TValue ParseValue(QByteArrayView raw);
    static QString UnescapeKey(QByteArrayView raw);
};
