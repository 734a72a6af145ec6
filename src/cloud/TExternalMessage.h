#pragma once

#include <QByteArray>
#include <QString>

// The broadcast text of a status answer: the string "externalMessage" of the JSON object, trimmed.
// A body that is not JSON falls back to a plain text search for the key and the quoted text after it.
QString ExtractExternalMessage(const QByteArray &body);
