#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The "QuenuFeedbackResource" document the service takes: one element per line of the evaluation text, in the
// order of the sorted lines, values transliterated and escaped, sent as UTF-8.
class TFeedbackDocument
{
public:
    static constexpr char SchemaInstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr char DataContractNamespace[] =
        "http://schemas.datacontract.org/2004/07/Quenu.Cloud.Web.Models.Resources.PublicApiResources";
    static constexpr char ContentType[] = "application/xml; charset=utf-8";

    // The lines of the text split at CR LF (a last line without CR LF counts), sorted without regard to case
    // with the user locale's comparison, lines equal but for case dropped.
    static QStringList SortedLines(const QString &text);
    // The umlauts and special characters the service cannot take, replaced row by row.
    static QString ReplaceSpecialCharacters(const QString &text);
    // "&", "<", ">" and the double quote escaped; characters XML 1.0 forbids dropped.
    static QString EscapeValue(const QString &text);
    // The document as text.
    static QString Build(const QString &evaluationText);
    // The document as the bytes sent.
    static QByteArray Body(const QString &evaluationText);
    // Whether a line name can be an element name; lines with other names are left out of the document.
    static bool IsElementName(const QString &name);
};
