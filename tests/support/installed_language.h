#pragma once

#include "env/host_environment.h"
#include "lang/language.h"
#include "lang/language_file.h"
#include "support/files.h"
#include "support/host_profile.h"

#include <string>
#include <string_view>

constexpr LangId kGerman = 49016;
constexpr LangId kPlainGerman = 49116;

// A language file with this content in the program's section.
inline std::string LanguageXml(std::string_view section)
{
    return "<Language><Oakmere>" + std::string(section) + "</Oakmere></Language>";
}

inline CString LanguagesKey(LangHostType host = LangHostAtelier)
{
    return HostRegistryRoot(host == LangHostAtelier) + L"Preferences\\Languages";
}

inline void ChooseLanguage(LangId id, LangHostType host = LangHostAtelier)
{
    WriteRegistryString(HKEY_CURRENT_USER, LanguagesKey(host), L"nChooseLan", L"1");
    WriteRegistryString(HKEY_CURRENT_USER, LanguagesKey(host), L"langid", std::to_wstring(id));
}

// For a scope, the test program speaks the language `id`, whose file has these bytes.
class InstalledLanguage
{
public:
    InstalledLanguage(LangId id, std::string_view bytes, LangHostType host = LangHostAtelier)
        : m_path(LangBuildFilePath(id)), m_host(host)
    {
        WriteTestFile(m_path, bytes);
        ChooseLanguage(id, host);
        LangInitialize(host);
    }

    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    ~InstalledLanguage()
    {
        DeleteFileW(m_path);
        RemoveDirectoryW(m_path.Left(m_path.ReverseFind(L'\\')));
        ChooseLanguage(LangIdDefault, m_host);
        LangInitialize(m_host);
    }

private:
    CleanHostData m_clean;
    CString m_path;
    LangHostType m_host;
};
