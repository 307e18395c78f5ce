#include "core/code_pages.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace {

// Calls `convert` once to measure and once to fill.
template <typename String, typename Converter>
String Converted(Converter convert)
{
    String result;
    const int length = convert(nullptr, 0);
    if (auto* buffer = result.GetBuffer(length))
        result.ReleaseBuffer(convert(buffer, length));
    return result;
}

template <int CodePage>
CQN_WideStr ToWide(const CQN_NarrowStr& text)
{
    return Converted<CQN_WideStr>([&](wchar_t* buffer, int room) {
        return MultiByteToWideChar(CodePage, 0, text.c_str(), text.GetLength(), buffer, room);
    });
}

template <int CodePage>
CQN_NarrowStr ToNarrow(const CQN_WideStr& text)
{
    // In a named code page a character that it lacks becomes "?", never one that merely looks alike.
    constexpr DWORD flags = CodePage == CP_ACP ? 0 : WC_NO_BEST_FIT_CHARS;
    return Converted<CQN_NarrowStr>([&](char* buffer, int room) {
        return WideCharToMultiByte(CodePage, flags, text.c_str(), text.GetLength(), buffer, room, nullptr,
                                   nullptr);
    });
}

template <int... CodePages>
constexpr auto MapsOf()
{
    return std::array{CQN_CodePageMap{ToWide<CodePages>, ToNarrow<CodePages>, CodePages}...};
}

constexpr auto kMaps =
    MapsOf<CP_ACP, 874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258>();

} // namespace

const CQN_CodePageMap* QN_GetCharMap(int codePage)
{
    const auto map = std::ranges::find(kMaps, codePage, &CQN_CodePageMap::codePage);
    return map != kMaps.end() ? &*map : nullptr;
}
