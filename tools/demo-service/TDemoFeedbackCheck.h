#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Reads a "QuenuFeedbackResource" body the way the service does and refuses what it could not take: another
// root or namespace, unknown, repeated or misordered members (the serializer reads members in order), members
// with attributes or inner elements, ratings outside 0 to 5, check boxes other than 0 or 1, comments holding
// characters the client must have replaced, and an enrolment that is not the sender's.
class TDemoFeedbackCheck
{
public:
    using Field = std::pair<QString, QString>;

    // The members in the order the service expects them.
    static const QStringList &MemberNames();

    // What is wrong with a Content-Type header for an evaluation: another media type than XML, or a character
    // set other than UTF-8 (without one, an XML document without declaration is UTF-8). Empty when it is right.
    static QString CheckContentType(const QByteArray &contentType);

    // Checks the body (UTF-8 bytes). On success returns an empty text and fills
    // fields with the members in document order; otherwise returns what is wrong.
    static QString Check(const QByteArray &body, const QStringList &enrollmentIds, QList<Field> *fields);
};
