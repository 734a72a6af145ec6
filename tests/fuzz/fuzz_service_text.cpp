// The service's date-time texts and the comma texts: the first line is a name, the rest the text.
#include "TFuzzTarget.h"

#include "model/CommaText.h"
#include "model/ServiceDateTime.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // In a buffer of exactly its length, so any read past the end is seen by the address sanitizer.
    const std::unique_ptr<QChar[]> exact(new QChar[size_t(text.size()) + 1]);
    std::copy(text.cbegin(), text.cend(), exact.get());
    const QStringView view(exact.get(), text.size());
    const TDateTime value = ParseServiceDateTime(view);
    UTCToLocal(value);
    FormatLocalDateTime(value);
    TDateTime fixed = 0;
    if (ParseFixedDateTime(view, &fixed))
        FormatLocalDate(fixed);
    const qsizetype split = view.indexOf(QLatin1Char('\n'));
    if (split >= 0)
        GetCommaTextValue(view.first(split), view.sliced(split + 1));
    return 0;
}
