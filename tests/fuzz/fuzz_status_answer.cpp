// The status answer: any body, JSON or not.
#include "TFuzzTarget.h"

#include "cloud/TExternalMessage.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    ExtractExternalMessage(body);
    return 0;
}
