#pragma once

#include "framework/handles.h"
#include "framework/text.h"

#include <cstdint>
#include <string>
#include <string_view>

// An open file. Failures are answered, never thrown.
class CFile
{
public:
    // The arguments are those of CreateFileW.
    bool Open(const CString& path, DWORD access, DWORD sharing, DWORD disposition,
              DWORD flags = FILE_ATTRIBUTE_NORMAL);
    bool IsOpen() const { return static_cast<bool>(m_file); }
    void Close() { m_file.reset(); }

    std::uint64_t GetLength() const;
    // The whole of a file just opened; empty when it cannot be read or does not fit into memory.
    std::string ReadAll();
    // True when every byte was written.
    bool Write(std::string_view bytes);

private:
    UniqueFile m_file;
};

// The names of the files, not the folders, that match a pattern such as "C:\Data\*.xml".
CStringArray FindFileNames(const CString& pattern);

// The user's temporary folder, ending in a backslash; empty when there is none that fits MAX_PATH.
CString TempFolder();
