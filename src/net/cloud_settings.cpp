#include "net/cloud_settings.h"

#include "env/app_state.h"
#include "env/host_environment.h"
#include "env/utf8.h"

#include <charconv>

namespace {

CString ReadSetting(const wchar_t* name)
{
    return ReadMachineRegistryString(HostMachineKey(CurrentApp().m_bHostIsEditor != 0), name, {});
}

std::optional<CloudCipher::Block> ReadBlock(const wchar_t* name)
{
    constexpr std::size_t kDigitsPerByte = 2;
    const std::string digits = ToUtf8(ReadSetting(name));
    CloudCipher::Block block;
    if (digits.size() != block.size() * kDigitsPerByte)
        return std::nullopt;

    const char* next = digits.data();
    for (std::uint8_t& byte : block) {
        const char* end = next + kDigitsPerByte;
        if (std::from_chars(next, end, byte, 16).ptr != end)
            return std::nullopt;
        next = end;
    }
    return block;
}

} // namespace

CString CloudSettingsUrl()
{
    const CString host = ReadSetting(kCloudHostValue);
    return host.IsEmpty() ? CString() : CString(L"https://") + host + L"/cloudperusal/get_setting_info/v3.3";
}

std::optional<CloudCipher> ReadCloudCipher()
{
    const auto key = ReadBlock(kCloudKeyValue);
    const auto vector = ReadBlock(kCloudVectorValue);
    if (!key || !vector)
        return std::nullopt;
    return CloudCipher{.key = *key, .vector = *vector};
}
