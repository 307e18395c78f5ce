#include "env/paths.h"

#include "env/app_state.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>

namespace {

constexpr int kLongestPart = 255;

struct PathParts
{
    // With the drive and the closing separator.
    CString folder;
    // With the extension.
    CString file;
};

// Both parts are empty when the folder, the name or the extension is too long.
PathParts SplitPath(const CString& path)
{
    const int drive = path.Mid(1, 1) == L":" ? 2 : 0;
    const int name = std::max({drive, path.ReverseFind(L'\\') + 1, path.ReverseFind(L'/') + 1});
    const int dot = path.ReverseFind(L'.');
    const int extension = dot >= name ? dot : path.GetLength();
    if (std::max({name - drive, extension - name, path.GetLength() - extension}) > kLongestPart)
        return {};
    return {path.Left(name), path.Mid(name)};
}

} // namespace

CString ToLongPath(const CString& path)
{
    CString single = path;
    single.Replace(LR"(\\)", L"\\");
    std::wstring_view rest = single.View();
    const CString prefix = rest.starts_with(L'\\') ? LR"(\\?\UNC\)" : LR"(\\?\)";
    while (rest.starts_with(L'\\'))
        rest.remove_prefix(1);
    return prefix + CString(rest);
}

bool CreateDirectoryLevels(const CString& folder)
{
    const CString path = folder.View().ends_with(L'\\') ? folder.Left(folder.GetLength() - 1) : folder;
    if (PathFileExistsW(path))
        return true;

    // The upper levels may exist, or be a drive or a share, so only the last result counts.
    for (int end = path.Find(L'\\'); end >= 0; end = path.Find(L'\\', end + 1))
        CreateDirectoryW(path.Left(end), nullptr);
    return CreateDirectoryW(path, nullptr);
}

CString FileNameOf(const CString& path)
{
    return SplitPath(path).file;
}

CString HostPageFolder()
{
    return SplitPath(CurrentApp().m_strHostExePath).folder + L"Oakmere\\";
}
