// The saved-credentials codec: any stored text decodes without fault, and encoded credentials decode back.
#include "TFuzzTarget.h"

#include "core/Credentials.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    DecodeCredential(text, 1);
    DecodeCredential(text, 2);
    DecodeCredential(text, 3);
    // The input split in two at its first line end, as user name and password.
    const qsizetype split = text.indexOf(QLatin1Char('\n'));
    const QString user = split < 0 ? text : text.left(split);
    const QString password = split < 0 ? QString() : text.mid(split + 1);
    // The separator decodes to these two control characters; a user name holding them cannot come back whole.
    if (!user.contains(QStringLiteral(u"\u0011\u0016"))) {
        const QString stored = EncodeCredentials(user, password);
        FUZZ_CHECK(DecodeCredential(stored, 1) == user);
        FUZZ_CHECK(DecodeCredential(stored, 2) == password);
    }
    return 0;
}
