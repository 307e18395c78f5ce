#pragma once

#include "driver/build_folder.h"
#include "driver/remote.h"

namespace driver {

// A library that gets into another process as a message hook, to see what only that process can see.
// When a window there is sent the request, the hook fills in the report that lParam points to.
struct Probe
{
    // Relative to the build folder.
    const wchar_t* library;
    const char* hook;
    const wchar_t* request;
};

inline constexpr wchar_t kDriverProbes[] = L"tools\\driver\\driver_probes.dll";

template <typename Report>
Report AskProbe(const Probe& probe, HWND window, WPARAM argument = 0)
{
    struct Unhook
    {
        void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
    };

    const HMODULE library = LoadLibraryW(BuildPath(probe.library));
    const auto procedure =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, probe.hook)));
    const UniqueResource<HHOOK, Unhook> hook{
        SetWindowsHookExW(WH_CALLWNDPROC, procedure, library, GetWindowThreadProcessId(window, nullptr))};
    if (!hook)
        throw Error(Quoted(probe.library) + " could not be put into the window's process");
    const Remote<Report> report(window);
    Ask(window, RegisterWindowMessageW(probe.request), argument, reinterpret_cast<LPARAM>(report.Address()));
    return report.Read();
}

} // namespace driver
