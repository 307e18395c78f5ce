#include "env/utf8.h"

#include <windows.h>

std::string ToUtf8(const CString& text)
{
    const auto convert = [&](char* buffer, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), buffer, room, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), bytes.size());
    return bytes;
}

CString Utf8ToWide(std::string_view bytes)
{
    // No byte gives more than one unit, so there is no need to measure.
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), bytes.size(), text.data(), text.size()));
    return text;
}
