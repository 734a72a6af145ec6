#include "evaluation/TFeedbackText.h"

#include "core/SettingsStore.h"

#include <QStringList>

namespace {

const QString Break = QStringLiteral("\r\n");
const QString FourSpaces = QStringLiteral("    ");

} // namespace

const QList<TFeedbackText::TInput> &TFeedbackText::Inputs()
{
    static const QList<TInput> inputs = [] {
        QList<TInput> list;
        for (const int last : {16, 25, 33, 45, 51}) {
            for (int n = last / 10 * 10 + 1; n <= last; ++n)
                list.append({QStringLiteral("Field%1").arg(n), TKind::Rating});
        }
        for (const int n : {63, 64, 65, 61, 62})
            list.append({QStringLiteral("Field%1").arg(n), TKind::CheckBox});
        for (const int n : {67, 68, 66, 69})
            list.append({QStringLiteral("Field%1").arg(n), TKind::Memo});
        return list;
    }();
    return inputs;
}

QString TFeedbackText::MemoToValue(const QString &memoText)
{
    QString value = memoText;
    value.replace(Break, FourSpaces);
    for (const QChar ch : {QChar(u'\r'), QChar(u'\n'), QChar(0x2029), QChar(0x2028)})
        value.replace(ch, FourSpaces);
    return value;
}

QString TFeedbackText::ValueToMemo(const QString &value)
{
    QString text = value;
    return text.replace(FourSpaces, QStringLiteral("\n"));
}

QString TFeedbackText::NormaliseRating(const QString &value)
{
    int rating = 0;
    if (!ParseDecimalInteger(value, &rating) || rating < 0 || rating > 5)
        return QStringLiteral("0");
    return QString::number(rating);
}

QString TFeedbackText::Write(const QString &enrollmentId, const QHash<QString, QString> &values)
{
    QString text = QStringLiteral("EnrollmentId=") + enrollmentId + Break;
    for (const TInput &input : Inputs()) {
        const QString value = values.value(input.Name);
        text += input.Name + QLatin1Char('=');
        switch (input.Kind) {
        case TKind::Rating:
            text += NormaliseRating(value);
            break;
        case TKind::CheckBox:
            text += value == QLatin1String("1") ? QLatin1String("1") : QLatin1String("0");
            break;
        case TKind::Memo:
            text += MemoToValue(value);
            break;
        }
        text += Break;
    }
    return text;
}

QHash<QString, QString> TFeedbackText::Read(const QString &text)
{
    // The first line of a name counts; names are compared in lower case.
    QHash<QString, QString> lines;
    QString normalised = text;
    normalised.replace(Break, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normalised.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = line.left(equals).toLower();
        if (!lines.contains(name))
            lines.insert(name, line.mid(equals + 1));
    }
    QHash<QString, QString> values;
    for (const TInput &input : Inputs()) {
        const QString value = lines.value(input.Name.toLower());
        switch (input.Kind) {
        case TKind::Rating:
            values.insert(input.Name, NormaliseRating(value));
            break;
        case TKind::CheckBox:
            values.insert(input.Name, value == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case TKind::Memo:
            values.insert(input.Name, ValueToMemo(value));
            break;
        }
    }
    return values;
}
