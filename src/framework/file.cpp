#include "framework/file.h"

#include <new>

bool CFile::Open(const CString& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags)
{
    m_file.reset(CreateFileW(path, access, sharing, nullptr, disposition, flags, nullptr));
    return IsOpen();
}

std::uint64_t CFile::GetLength() const
{
    LARGE_INTEGER length{};
    return GetFileSizeEx(m_file.get(), &length) ? length.QuadPart : 0;
}

std::string CFile::ReadAll()
{
    std::string bytes;
    const std::uint64_t length = GetLength();
    if (length > bytes.max_size())
        return {};
    try {
        bytes.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return {};
    }

    DWORD read = 0;
    if (!ReadFile(m_file.get(), bytes.data(), bytes.size(), &read, nullptr))
        return {};
    bytes.resize(read);
    return bytes;
}

bool CFile::Write(std::string_view bytes)
{
    DWORD written = 0;
    return WriteFile(m_file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size();
}

CStringArray FindFileNames(const CString& pattern)
{
    CStringArray names;
    WIN32_FIND_DATAW entry;
    const UniqueFind search{FindFirstFileW(pattern, &entry)};
    if (!search)
        return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(entry.cFileName);
    } while (FindNextFileW(search.get(), &entry));
    return names;
}

CString TempFolder()
{
    wchar_t folder[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    return length > 0 && length < MAX_PATH ? CString(folder) : CString();
}
