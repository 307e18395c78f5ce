#include "lang/language_file.h"

#include "core/rc4.h"
#include "env/paths.h"
#include "framework/core_text.h"
#include "framework/file.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kFileKey = OAKMERE_LANGUAGE_KEY;
static_assert(!kFileKey.empty(), "OAKMERE_LANGUAGE_KEY must not be empty");

constexpr const wchar_t* kLanguageFolder = L"lang\\";
constexpr const wchar_t* kPlainMark = L"mts_";
constexpr const wchar_t* kFilePrefix = L"lang_";
constexpr const wchar_t* kFileExtension = L".xml";

// Ends in a backslash; empty when the program's path is too long.
CString ProgramFolder()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    const CString path = buffer;
    return path.Left(path.ReverseFind(L'\\') + 1);
}

bool DeclaresOtherLanguage(const CXML_Node& root, const CString& fileName)
{
    const CString language = ToText(root.GetAttributeValue("language"));
    return !language.IsEmpty() && fileName.Find(language.View()) < 0;
}

} // namespace

CString LangFileNameForId(LangId id)
{
    const CString tag = LangTagForId(id);
    if (tag.IsEmpty())
        return {};
    return CString{LangHasPlainFile(id) ? kPlainMark : L""} + kFilePrefix + tag + kFileExtension;
}

CString LangBuildFilePath(LangId id)
{
    const CString folder = ProgramFolder();
    const CString name = LangFileNameForId(id);
    if (folder.IsEmpty() || name.IsEmpty())
        return {};
    const CString path = folder + kLanguageFolder + LangTagForId(id) + L"\\" + name;
    return path.GetLength() < MAX_PATH ? path : CString{};
}

XmlTree LangLoadDocument(const CString& path, LangHostType host)
{
    CFile file;
    if (!file.Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING))
        return nullptr;
    std::string bytes = file.ReadAll();

    const CString fileName = FileNameOf(path);
    const bool enciphered = fileName.Find(kPlainMark) < 0;
    if (enciphered)
        Rc4Crypt(bytes, kFileKey);

    XmlTree root = CXML_Node::ParseBuffer(bytes.data(), bytes.size());
    // The parser makes a tree of nearly anything, even of a text that is cut off or wrongly deciphered.
    if (!root || !root->IsClosed())
        return nullptr;
    if (enciphered && host == LangHostAtelier && DeclaresOtherLanguage(*root, fileName))
        return nullptr;
    return root;
}
