#pragma once

#include <QByteArray>
#include <QString>

// What a completed request reports: status line, the headers the log shows, and the content.
struct THttpResponse
{
    int StatusCode = 0;
    QString StatusText;
    QString MimeType;
    qint64 ContentLength = -1;
    QString ContentLanguage;
    QString LastModified;
    QString ContentEncoding;
    QString CharSet;
    QByteArray Content;
    QString ContentAsString() const;
};
