#include "support/files.h"

#include "framework/file.h"

#include <gtest/gtest.h>

#include <shellapi.h>
#include <shlobj.h>

namespace {

CString FolderOf(const CString& path)
{
    return path.Left(path.ReverseFind(L'\\'));
}

} // namespace

void WriteTestFile(const CString& path, std::string_view bytes)
{
    SHCreateDirectoryExW(nullptr, FolderOf(path), nullptr);
    CFile file;
    ASSERT_TRUE(file.Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS) && file.Write(bytes))
        << "cannot write " << path.GetString();
}

std::string ReadTestFile(const CString& path)
{
    CFile file;
    return file.Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING) ? file.ReadAll()
                                                                                            : "";
}

void RemoveTestFolder(const CString& folder)
{
    // The shell takes a list of paths, which a second zero ends.
    CString paths = folder;
    paths += L'\0';
    SHFILEOPSTRUCTW operation{.wFunc = FO_DELETE, .pFrom = paths, .fFlags = FOF_NO_UI};
    SHFileOperationW(&operation);
}

ScratchFolder::ScratchFolder()
{
    wchar_t name[MAX_PATH] = {};
    GetTempFileNameW(TempFolder(), L"tst", 0, name);
    DeleteFileW(name);
    EXPECT_TRUE(CreateDirectoryW(name, nullptr));
    m_path = CString(name) + L"\\";
}

ScratchFolder::~ScratchFolder()
{
    RemoveTestFolder(FolderOf(m_path));
}
