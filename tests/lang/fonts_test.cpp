#include "lang/fonts.h"
#include "support/installed_language.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr LANGID kEnglishWindows = 1033;
constexpr LANGID kJapaneseWindows = 1041;
constexpr LANGID kKoreanWindows = 1042;

CString FaceOn(LANGID uiLanguage)
{
    LOGFONTW font{.lfHeight = -17, .lfWeight = FW_BOLD, .lfFaceName = L"Before"};
    LangAdjustLogFont(font, uiLanguage);
    EXPECT_EQ(font.lfHeight, -17);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    return font.lfFaceName;
}

TEST(LangFonts, TheFilesFontIsTakenWhenItIsInstalled)
{
    // Marlett is the one face that both Windows and Wine always have.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"Marlett", L"Marlett"},
        {"No Such Face", L"Segoe UI"},
        {"Marlett" + std::string(LF_FACESIZE, ' ') + "Long", L"Segoe UI"},
    };
    for (const auto& [face, expected] : cases) {
        const InstalledLanguage language(kPlainGerman,
                                         "<L><Font><PreFont FaceName='" + face + "'/></Font></L>");
        EXPECT_EQ(FaceOn(kEnglishWindows), expected) << face;
    }
}

TEST(LangFonts, TheSystemsFontIsTakenOnlyWhenWindowsSpeaksTheSameAsianLanguage)
{
    LOGFONTW system{};
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof system, &system, 0);
    ASSERT_NE(CString(system.lfFaceName), L"Segoe UI");

    const InstalledLanguage language(LangIdJapanese, "");
    EXPECT_EQ(FaceOn(kJapaneseWindows), system.lfFaceName);
    EXPECT_EQ(FaceOn(kKoreanWindows), L"Segoe UI");
    EXPECT_EQ(FaceOn(kEnglishWindows), L"Segoe UI");
}

} // namespace
