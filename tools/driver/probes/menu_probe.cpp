/*
 * Runs inside the process that shows the menu, as a hook on messages sent to the menu's thread.
 * When the registered request comes by, it fills in the report at lParam, an address in this same
 * process; the sender copies the report out after its message has been answered.
 */
#include "menu_report.h"

#include <algorithm>
#include <iterator>

namespace {

void Describe(HWND window, MenuReport& report)
{
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    // GetMenuItemCount answers -1 on failure, which becomes 0 here. A menu of 70 items is reported
    // as its first 64.
    report.count = std::clamp(GetMenuItemCount(menu), 0, MenuReport::kMostItems);
    for (int position = 0; position < report.count; ++position) {
        MenuReport::Item& item = report.items[position];
        GetMenuStringW(menu, position, item.text, std::size(item.text), MF_BYPOSITION);
        GetMenuItemRect(nullptr, menu, position, &item.screenRect);

        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU};
        GetMenuItemInfoW(menu, position, TRUE, &info);
        // An item that opens a sub-menu issues no command, so its wID is not passed on.
        item.id = info.hSubMenu ? 0 : info.wID;
        item.isSeparator = info.fType & MFT_SEPARATOR;
    }
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A registered message has the same number in every process that registers the same text.
    if (code == HC_ACTION && call->message == RegisterWindowMessageW(kMenuReportRequest))
        Describe(call->hwnd, *reinterpret_cast<MenuReport*>(call->lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
