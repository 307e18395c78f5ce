#include "net/download_path.h"

#include "framework/file.h"

#include <algorithm>
#include <string>

namespace {

// Windows takes these for devices in every folder, whatever blanks and extensions follow them.
bool IsDeviceName(const CString& name)
{
    CString stem(name.View().substr(0, name.View().find(L'.')));
    stem.TrimRight(L' ').MakeLower();
    const CString port = stem.Left(stem.GetLength() - 1);
    return stem == L"con" || stem == L"prn" || stem == L"aux" || stem == L"nul" || stem == L"conin$"
           || stem == L"conout$" || port == L"com" || port == L"lpt";
}

// The server chooses the name, so it must not be able to name another folder, a stream or a device.
CString PlainFileName(const CString& name)
{
    constexpr std::wstring_view kForbidden = L"\\/:*?\"<>|";
    std::wstring plain(name.View());
    std::ranges::replace_if(
        plain, [&](wchar_t unit) { return unit < L' ' || kForbidden.find(unit) != kForbidden.npos; }, L'_');
    return IsDeviceName(plain) ? L"_" + plain : plain;
}

} // namespace

CString MakeTempDownloadPath(const CString& fileName)
{
    constexpr int kLongestBase = MAX_PATH - std::size(L"(999).xml");
    const CString folder = TempFolder();
    const int room = kLongestBase - folder.GetLength();
    if (folder.IsEmpty() || room <= 0)
        return {};
    const int dot = fileName.ReverseFind(L'.');
    // One unit is kept free for the mark that a device name gets.
    const int length = std::min(dot < 0 ? fileName.GetLength() : dot, room - 1);
    return MakeUniqueXmlPath(folder + PlainFileName(fileName.Left(length)));
}

CString MakeUniqueXmlPath(const CString& base)
{
    CString path = base + L".xml";
    for (int n = 1; GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES && !DeleteFileW(path); ++n)
        path = base + CString(L"(" + std::to_wstring(n) + L").xml");
    return path;
}
