#include "lang/language_id.h"
#include "support/installed_language.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

class LanguageChoice : public testing::Test
{
protected:
    static void WriteMachineValue(const CString& name, const CString& text)
    {
        WriteRegistryString(HKEY_LOCAL_MACHINE, HostMachineKey(true), name, text);
    }

    static CString UserChoice() { return ReadUserRegistryString(LanguagesKey(), L"nChooseLan"); }

private:
    CleanHostData m_clean;
};

TEST_F(LanguageChoice, TheInstallerDecidesUntilTheUserDoes)
{
    EXPECT_EQ(LangQueryLanguageId(LangHostAtelier), 0);

    WriteMachineValue(L"nChooseLan", L"1");
    WriteMachineValue(L"installLangid", L" 49014 French");
    EXPECT_EQ(LangQueryLanguageId(LangHostAtelier), 49014);
    EXPECT_EQ(UserChoice(), L"");

    ChooseLanguage(kGerman);
    EXPECT_EQ(LangQueryLanguageId(LangHostAtelier), kGerman);
    EXPECT_EQ(LangQueryLanguageId(LangHostLookout), 0);
}

TEST_F(LanguageChoice, TheMachinesWishToFollowWindowsBecomesTheUsers)
{
    WriteMachineValue(L"nChooseLan", L"0");
    WriteMachineValue(L"installLangid", L"49005");
    WriteRegistryString(HKEY_CURRENT_USER, LanguagesKey(), L"langid", L"49004");

    EXPECT_EQ(LangQueryLanguageId(LangHostAtelier), LangIdFromUiLanguage(GetUserDefaultUILanguage()));
    EXPECT_EQ(UserChoice(), L"0");
}

TEST_F(LanguageChoice, WindowsLanguagesMapByExactCodeThenByPrimaryLanguage)
{
    const std::pair<LANGID, LangId> cases[] = {
        {1028, 49008}, {31748, 49008}, {3076, 49037}, {5124, 49037}, {2052, 49007}, {1030, 49009},
        {1035, 49013}, {1044, 49022},  {2068, 49001}, {1045, 49023}, {2070, 49024}, {1046, 49025},
        {2055, 49016}, {3082, 49039},  {3084, 49014}, {1040, 49018}, {1041, 49033}, {1042, 49019},
        {2067, 49010}, {1049, 49027},  {1053, 49030}, {1033, 49001}, {1025, 49001},
    };
    for (const auto& [code, id] : cases)
        EXPECT_EQ(LangIdFromUiLanguage(code), id) << code;
}

TEST_F(LanguageChoice, EachIdNamesItsFileBesideTheProgram)
{
    const std::pair<LangId, const wchar_t*> cases[] = {
        {49002, L"ar-AE\\lang_ar-AE.xml"},
        {49006, L"cs-CZ\\lang_cs-CZ.xml"},
        {49035, L"ca-ES-valencia\\lang_ca-ES-valencia.xml"},
        {49046, L"en-GB\\lang_en-GB.xml"},
        {49102, L"ar-AE\\mts_lang_ar-AE.xml"},
        {49106, L"cz-CZ\\mts_lang_cz-CZ.xml"},
        {49146, L"en-GB\\mts_lang_en-GB.xml"},
    };
    for (const auto& [id, path] : cases)
        EXPECT_EQ(LangBuildFilePath(id), BuildPath(L"tests\\lang\\") + path);
    for (const LangId id : {0, 49001, 49047, 49101, 49147})
        EXPECT_EQ(LangBuildFilePath(id), L"") << id;
}

} // namespace
