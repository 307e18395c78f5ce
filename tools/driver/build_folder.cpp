/*
 * Drops the running program's name and its folder from the path, then appends `relative`.
 */
#include "driver/build_folder.h"

#include <windows.h>

#include <filesystem>

CString BuildPath(const CString& relative)
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return (std::filesystem::path(program).parent_path().parent_path() / relative.View()).wstring();
}
