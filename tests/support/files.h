#pragma once

#include "driver/build_folder.h"
#include "framework/text.h"

#include <string>
#include <string_view>

// Creates the missing folders above the file. A failure fails the running test.
void WriteTestFile(const CString& path, std::string_view bytes);
// Empty when there is no such file.
std::string ReadTestFile(const CString& path);
// With all that is in it. The path has no closing backslash.
void RemoveTestFolder(const CString& folder);

// A new folder that is removed, with all that is in it, at the end of the scope.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // Ends in a backslash.
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};
