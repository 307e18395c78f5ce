#pragma once

#include "framework/application.h"
#include "framework/handles.h"

namespace closers {

struct Menu
{
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

} // namespace closers

// A menu resource whose first pop-up is a context menu.
class CMenu
{
public:
    explicit CMenu(UINT resourceId) : m_menu(LoadMenuW(AppInstance(), MAKEINTRESOURCEW(resourceId))) {}

    HMENU GetSafeHmenu() const { return m_menu.get(); }
    HMENU Popup() const { return GetSubMenu(m_menu.get(), 0); }

    // Shows the pop-up at a point of the owner's client area and answers the command that was chosen,
    // or 0.
    UINT Track(HWND owner, POINT point) const
    {
        const bool mirrored = GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
        MapWindowPoints(owner, nullptr, &point, 1);
        return TrackPopupMenu(Popup(), TPM_RIGHTBUTTON | TPM_RETURNCMD | (mirrored ? TPM_LAYOUTRTL : 0),
                              point.x, point.y, 0, owner, nullptr);
    }

private:
    UniqueResource<HMENU, closers::Menu> m_menu;
};
