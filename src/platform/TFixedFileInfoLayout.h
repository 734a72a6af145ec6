#pragma once

#include <cstdint>

// The fixed part of a version record, laid out like the Windows fixed file info, so that the same reader
// finds the record our build embeds in the executable and the one inside a Windows PE file.
struct TFixedFileInfo
{
    static constexpr std::uint32_t SignatureValue = 0xFEEF04BD;
    static constexpr std::uint32_t StrucVersionValue = 0x00010000;

    std::uint32_t dwSignature;
    std::uint32_t dwStrucVersion;
    std::uint32_t dwFileVersionMS;
    std::uint32_t dwFileVersionLS;
    std::uint32_t dwProductVersionMS;
    std::uint32_t dwProductVersionLS;
    std::uint32_t dwFileFlagsMask;
    std::uint32_t dwFileFlags;
    std::uint32_t dwFileOS;
    std::uint32_t dwFileType;
    std::uint32_t dwFileSubtype;
    std::uint32_t dwFileDateMS;
    std::uint32_t dwFileDateLS;
};
static_assert(sizeof(TFixedFileInfo) == 52, "the record must keep the Windows layout");

// The record the build embeds: the fixed part followed by the string entries as UTF-16 name/value pairs
// under "StringFileInfo" and the "VarFileInfo" translation.
struct TVersionResource
{
    TFixedFileInfo Fixed;
    char16_t Strings[512];
};
