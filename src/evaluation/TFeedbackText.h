#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The evaluation text: "Name=Value" lines ending with CR LF, the enrolment first, then one line per input of
// the form in the order the form creates its inputs. Readers look lines up by name without regard to case.
class TFeedbackText
{
public:
    enum class TKind { Rating, CheckBox, Memo };
    struct TInput
    {
        QString Name;
        TKind Kind;
    };

    // The inputs in creation order: twenty rating panels, five check boxes, four memos.
    static const QList<TInput> &Inputs();

    // The text for the values by input name (ratings "0" to "5", check boxes "1" or "0", memo texts).
    // A missing value is written as the input's empty state.
    static QString Write(const QString &enrollmentId, const QHash<QString, QString> &values);
    // The value of every input read from a text: ratings normalised, check boxes "1" or "0", memo texts with
    // their line breaks back. Lines naming no input are ignored; a missing line gives the empty state.
    static QHash<QString, QString> Read(const QString &text);

    // A memo's text as a line value: every line break (CR LF, CR, LF, paragraph or line separator) becomes four
    // spaces, so the value never cuts the text apart.
    static QString MemoToValue(const QString &memoText);
    // A line value as a memo's text: every run of four spaces becomes a line break.
    static QString ValueToMemo(const QString &value);
    // A rating value: the decimal form of an integer from 0 to 5, else "0".
    static QString NormaliseRating(const QString &value);
};
