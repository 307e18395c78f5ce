/*
 * Watches the messages sent to a window and answers the usage request by filling the Usage that
 * its lParam points to, which must lie in this process.
 */
#include "usage.h"

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK UsageProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == RegisterWindowMessageW(kUsageRequest))
        *reinterpret_cast<Usage*>(call->lParam) = OwnUsage();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
