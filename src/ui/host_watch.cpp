#include "ui/host_watch.h"

#include "framework/handles.h"

#include <tlhelp32.h>

#include <cstdlib>
#include <set>

bool DropEndedProcesses(CStringArray& processIds)
{
    const UniqueHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    if (!snapshot)
        return false;

    std::set<DWORD> running;
    PROCESSENTRY32W process{.dwSize = sizeof process};
    for (BOOL more = Process32FirstW(snapshot.get(), &process); more;
         more = Process32NextW(snapshot.get(), &process))
        running.insert(process.th32ProcessID);
    // A text that is no number reads as 0, under which Windows lists its idle process for ever.
    running.erase(0);

    return std::erase_if(processIds, [&](const CString& id) { return !running.contains(_wtoi(id)); }) > 0;
}
