#include "lang/language_id.h"

#include "env/host_environment.h"
#include "lang/registry.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <span>

namespace {

// The tags that the files are named after, in the order of the languages' ids.
constexpr const wchar_t* LangFileTable[] = {
    L"ar-AE",      L"bg-BG",  L"hu-HU", L"ca-ES", L"cs-CZ", L"zh-CN", L"zh-TW",          L"da-DK", L"nl-NL",
    L"en-US",      L"et-EE",  L"fi-FI", L"fr-FR", L"gl-ES", L"de-DE", L"el-GR",          L"it-IT", L"ko-KR",
    L"lv-LV",      L"lt-LT",  L"nb-NO", L"pl-PL", L"pt-PT", L"pt-BR", L"ro-RO",          L"ru-RU", L"sl-SI",
    L"es-ES",      L"sv-SE",  L"tr-TR", L"he-IL", L"ja-JP", L"th-TH", L"ca-ES-valencia", L"ga-IE", L"zh-HK",
    L"sr-Cyrl-RS", L"es-419", L"hi-IN", L"hr-HR", L"nn-NO", L"sk-SK", L"uk-UA",          L"vi-VN", L"en-GB",
};

constexpr LangId kFirstEncipheredId = LangIdArabic;
constexpr LangId kFirstPlainId = 49102;

// The host spells this one tag differently for the plain file.
constexpr LangId kPlainCzechId = 49106;
constexpr const wchar_t* kPlainCzechTag = L"cz-CZ";

struct UiLanguage
{
    LANGID code;
    const wchar_t* tag;
};

constexpr UiLanguage kExactLanguages[] = {
    {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), L"zh-TW"},
    {LANG_CHINESE_TRADITIONAL, L"zh-TW"},
    {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_HONGKONG), L"zh-HK"},
    {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_MACAU), L"zh-HK"},
    {MAKELANGID(LANG_DANISH, SUBLANG_DEFAULT), L"da-DK"},
    {MAKELANGID(LANG_FINNISH, SUBLANG_DEFAULT), L"fi-FI"},
    {MAKELANGID(LANG_NORWEGIAN, SUBLANG_NORWEGIAN_BOKMAL), L"nb-NO"},
    {MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), L"pl-PL"},
    {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), L"pt-PT"},
};

constexpr UiLanguage kPrimaryLanguages[] = {
    {LANG_CHINESE, L"zh-CN"}, {LANG_GERMAN, L"de-DE"},  {LANG_SPANISH, L"es-419"},
    {LANG_FRENCH, L"fr-FR"},  {LANG_ITALIAN, L"it-IT"}, {LANG_JAPANESE, L"ja-JP"},
    {LANG_KOREAN, L"ko-KR"},  {LANG_DUTCH, L"nl-NL"},   {LANG_PORTUGUESE, L"pt-BR"},
    {LANG_RUSSIAN, L"ru-RU"}, {LANG_SWEDISH, L"sv-SE"},
};

constexpr const wchar_t* kLanguagesKey = L"Preferences\\Languages";
constexpr const wchar_t* kChoiceValue = L"nChooseLan";
constexpr const wchar_t* kUserLanguageValue = L"langid";
constexpr const wchar_t* kInstalledLanguageValue = L"installLangid";
constexpr const wchar_t* kFollowWindows = L"0";

std::optional<LangId> FindLanguage(std::span<const UiLanguage> languages, LANGID code)
{
    const auto language = std::ranges::find(languages, code, &UiLanguage::code);
    if (language == languages.end())
        return std::nullopt;
    return kFirstEncipheredId
           + (std::ranges::find(LangFileTable, std::wstring_view{language->tag}) - LangFileTable);
}

bool IsInSeries(LangId id, LangId first)
{
    return id >= first && id < first + std::ssize(LangFileTable);
}

int ReadNumber(HKEY root, const CString& key, const wchar_t* name)
{
    return _wtoi(LangRegReadString(root, key, name));
}

} // namespace

LangId LangQueryLanguageId(LangHostType host)
{
    const bool editor = host == LangHostAtelier;
    const CString userKey = HostRegistryRoot(editor) + kLanguagesKey;
    const CString machineKey = HostMachineKey(editor);

    if (!LangRegValueExists(HKEY_CURRENT_USER, userKey, kChoiceValue)
        && LangRegReadString(HKEY_LOCAL_MACHINE, machineKey, kChoiceValue) == kFollowWindows)
        LangRegWriteString(HKEY_CURRENT_USER, userKey, kChoiceValue, kFollowWindows);

    if (!LangRegValueExists(HKEY_CURRENT_USER, userKey, kChoiceValue))
        return ReadNumber(HKEY_LOCAL_MACHINE, machineKey, kInstalledLanguageValue);
    if (ReadNumber(HKEY_CURRENT_USER, userKey, kChoiceValue) != 0)
        return ReadNumber(HKEY_CURRENT_USER, userKey, kUserLanguageValue);
    return LangIdFromUiLanguage(GetUserDefaultUILanguage());
}

LangId LangIdFromUiLanguage(LANGID uiLanguage)
{
    if (const auto exact = FindLanguage(kExactLanguages, uiLanguage))
        return *exact;
    return FindLanguage(kPrimaryLanguages, PRIMARYLANGID(uiLanguage)).value_or(LangIdDefault);
}

CString LangTagForId(LangId id)
{
    if (id == kPlainCzechId)
        return kPlainCzechTag;
    for (const LangId first : {kFirstEncipheredId, kFirstPlainId}) {
        if (IsInSeries(id, first))
            return LangFileTable[id - first];
    }
    return {};
}

bool LangHasPlainFile(LangId id)
{
    return IsInSeries(id, kFirstPlainId);
}
