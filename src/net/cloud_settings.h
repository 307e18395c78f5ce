#pragma once

#include "framework/text.h"

#include <array>
#include <cstdint>
#include <optional>

// Where the cloud service is and how its settings reply is enciphered. Nothing of it is built in: an
// administrator puts these text values under the host's machine key.
constexpr wchar_t kCloudHostValue[] = L"csCloudHost";     // "host" or "host:port"
constexpr wchar_t kCloudKeyValue[] = L"csCloudKey";       // 32 hexadecimal digits
constexpr wchar_t kCloudVectorValue[] = L"csCloudVector"; // 32 hexadecimal digits

struct CloudCipher
{
    using Block = std::array<std::uint8_t, 16>;

    Block key;
    Block vector;
};

// The address for CCloudGetQuenorCloudAPICmd. Without a host it is empty, and that command fails.
CString CloudSettingsUrl();

// Nothing when the key or the vector is missing or malformed.
std::optional<CloudCipher> ReadCloudCipher();
