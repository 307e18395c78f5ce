#include "core/rc4.h"
#include "framework/dialog.h"
#include "framework/menu.h"
#include "lang/strings.h"
#include "lang/translate.h"
#include "res/resource.h"
#include "support/installed_language.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kGermanFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language language="de-DE">
  <Other><Strings><String id="2082" text="Fremd"/></Strings></Other>
  <Oakmere>
    <Strings><String id="2082" text="Lädt"/></Strings>
    <Dialogs><Dialog id="109" text="Neuer Ordner"><Group><Control id="2" text="Abbrechen"/></Group></Dialog></Dialogs>
    <Menus>
      <Menu id="207"><Item id="32808" text="Falsches Menü"/></Menu>
      <Menu id="206">
        <Item id="32774" text="Ö&amp;ffnen"/>
        <Item id="0" text="Trennlinie"/>
        <Popup id="|0|13" text="In Ordner"><Item id="32808" text="Oberste Ebene"/></Popup>
      </Menu>
    </Menus>
  </Oakmere>
</Language>)";

std::string Enciphered(std::string_view xml, std::string_view key = OAKMERE_LANGUAGE_KEY)
{
    std::string bytes(xml);
    Rc4Crypt(bytes, key);
    return bytes;
}

CString ItemText(HMENU menu, int position)
{
    wchar_t text[100]{};
    GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
    return text;
}

void ExpectGerman()
{
    EXPECT_EQ(LoadLangString(IDS_LOADING), L"Lädt");
    EXPECT_EQ(LoadLangString(IDS_APP_TITLE), L"Oakmere");

    CDialog dialog(IDD_NEW_FOLDER);
    ASSERT_TRUE(dialog.Create(nullptr));
    const HWND window = dialog.GetSafeHwnd();
    LangTranslateDialog(kLangSection, window, IDD_NEW_FOLDER);
    EXPECT_EQ(WindowText(window), L"Neuer Ordner");
    EXPECT_EQ(WindowText(GetDlgItem(window, IDCANCEL)), L"Abbrechen");
    EXPECT_EQ(WindowText(GetDlgItem(window, IDOK)), L"OK");

    const CMenu menu(IDR_MENU_SENT_SHARED);
    LangTranslateMenu(kLangSection, menu.GetSafeHmenu(), IDR_MENU_SENT_SHARED);
    EXPECT_EQ(ItemText(menu.Popup(), 0), L"Ö&ffnen");
    EXPECT_EQ(ItemText(menu.Popup(), 1), L"");
    EXPECT_EQ(ItemText(menu.Popup(), 2), L"C&hange Deadline");
    EXPECT_EQ(ItemText(menu.Popup(), 13), L"In Ordner");
    EXPECT_EQ(ItemText(GetSubMenu(menu.Popup(), 13), 0), L"Oberste Ebene");
}

TEST(LanguageFile, APlainOneTranslatesStringsDialogsAndMenus)
{
    const InstalledLanguage language(kPlainGerman, kGermanFile);
    ExpectGerman();
}

TEST(LanguageFile, SoDoesOneEncipheredWithTheKeyOfTheBuild)
{
    const InstalledLanguage language(kGerman, Enciphered(kGermanFile));
    ExpectGerman();
}

TEST(LanguageFile, ADamagedOneFallsBackToEnglishAndKeepsItsId)
{
    const std::string cases[] = {
        "",
        std::string(kGermanFile),
        Enciphered(kGermanFile, "another key"),
        Enciphered(kGermanFile.substr(0, kGermanFile.find("<Dialogs>"))),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(&bytes - cases);
        const InstalledLanguage language(kGerman, bytes);
        EXPECT_EQ(LangDocument(), nullptr);
        EXPECT_EQ(LoadLangString(IDS_LOADING), L"Loading");
        EXPECT_EQ(LangCurrentId(), kGerman);
    }
}

TEST(LanguageFile, OnlyTheEditorRefusesAnEncipheredOneOfAnotherLanguage)
{
    constexpr LangId kFrench = 49014;
    constexpr LangId kPlainFrench = 49114;
    const auto loads = [](LangId id, std::string_view bytes, LangHostType host) {
        const InstalledLanguage language(id, bytes, host);
        return LangDocument() != nullptr;
    };
    EXPECT_FALSE(loads(kFrench, Enciphered(kGermanFile), LangHostAtelier));
    EXPECT_TRUE(loads(kFrench, Enciphered(kGermanFile), LangHostLookout));
    EXPECT_TRUE(loads(kPlainFrench, kGermanFile, LangHostAtelier));
    EXPECT_TRUE(loads(kFrench, Enciphered(LanguageXml("")), LangHostAtelier));
}

TEST(LanguageFile, ArabicCountsOnlyWhileItsFileIsThere)
{
    const InstalledLanguage language(LangIdArabic, Enciphered(LanguageXml("")));
    EXPECT_TRUE(LangIsArabic());

    DeleteFileW(LangBuildFilePath(LangIdArabic));
    LangInitialize(LangHostAtelier);
    EXPECT_FALSE(LangIsArabic());
    EXPECT_EQ(LangCurrentId(), LangIdDefault);
}

} // namespace
