// The settings file reader: any bytes as the content of the file.
#include "TFuzzTarget.h"

#include "core/SettingsStore.h"
#include "core/TIniValueReader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto values = TIniValueReader::Read(content);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        int value = 0;
        ParseDecimalInteger(it->text, &value);
        ParseClassSettingBool(it->text, false);
    }
    return 0;
}
