#pragma once

#include "platform/TFixedFileInfoLayout.h"

#include <QString>
#include <optional>

// The first valid fixed-file-info record in a file (little-endian, as on Windows), if any.
std::optional<TFixedFileInfo> ReadFixedFileInfo(const QString &fileName);
