#include "lang/fonts.h"

#include "framework/handles.h"
#include "lang/language.h"

#include <versionhelpers.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr LOGFONTW kStandardFont{.lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Segoe UI"};
constexpr LOGFONTW kMeiryoUiFont{.lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Meiryo UI"};
// Meiryo, under its Japanese name.
constexpr std::wstring_view kMeiryoFace = L"\u30E1\u30A4\u30EA\u30AA";

struct NativeLanguage
{
    LANGID uiLanguage;
    LangId id;
};

// The languages that look best in the system's own font, when Windows speaks them too.
constexpr NativeLanguage LangUiLanguageMap[] = {
    {LANG_KOREAN, LangIdKorean},
    {MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), LangIdKorean},
    {LANG_JAPANESE, LangIdJapanese},
    {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), LangIdJapanese},
};

std::vector<UniqueFont> LangCreatedFonts;

bool UsesSystemFont(LANGID uiLanguage)
{
    const auto row = std::ranges::find(LangUiLanguageMap, uiLanguage, &NativeLanguage::uiLanguage);
    return row != std::end(LangUiLanguageMap) && row->id == LangCurrentId();
}

LOGFONTW SystemFont()
{
    LOGFONTW font{};
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    if (LangCurrentId() != LangIdJapanese || font.lfFaceName != kMeiryoFace)
        return font;

    // Meiryo is too wide and too tall for the dialogs' controls.
    if (IsWindows7OrGreater() && !IsWindows8OrGreater())
        return kMeiryoUiFont;
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

} // namespace

void LangAdjustLogFont(LOGFONTW& font, LANGID uiLanguage)
{
    LOGFONTW model = kStandardFont;
    if (const LOGFONTW* preferred = LangPreFont())
        model = *preferred;
    else if (UsesSystemFont(uiLanguage))
        model = SystemFont();

    font.lfCharSet = model.lfCharSet;
    std::ranges::copy(model.lfFaceName, font.lfFaceName);
}

HFONT LangCreateFont(const LOGFONTW& font)
{
    return LangCreatedFonts.emplace_back(CreateFontIndirectW(&font)).get();
}

void LangReleaseFonts()
{
    LangCreatedFonts.clear();
}
