/*
 * Reads an open pop-up menu once, when the object is made, and works from that snapshot
 * afterwards. The probe supplies the labels, ids and screen rectangles; clicks are aimed at the
 * stored rectangles, so they hold only while the menu stays where it was. Opening a sub-menu gives
 * a second object with its own window and items.
 */
#include "driver/popup_menu.h"

#include "driver/input.h"
#include "driver/probe.h"
#include "driver/probes/menu_report.h"

#include <algorithm>
#include <span>

namespace driver {

namespace {

constexpr wchar_t kMenuClass[] = L"#32768";
constexpr Probe kMenuProbe{kDriverProbes, kMenuProbeHook, kMenuReportRequest};

// An "&" is not shown but marks the unit after it, which may be another "&".
CString WithoutAccessKey(std::wstring text)
{
    // The search resumes one past the erased "&", which skips the unit that it marked. "Save &&
    // &Exit" loses the units at 5 and then at 7 and becomes "Save & Exit".
    for (std::size_t at = text.find(L'&'); at != text.npos; at = text.find(L'&', at + 1))
        text.erase(at, 1);
    return text;
}

} // namespace

PopupMenu::PopupMenu(HWND window) : m_window(window)
{
    const auto report = AskProbe<MenuReport>(kMenuProbe, window);
    // The probe limits the count to the size of the array, so the span stays inside it.
    for (const MenuReport::Item& item : std::span(report.items, report.count))
        m_items.push_back(
            {item.isSeparator ? CString(L"-") : WithoutAccessKey(item.text), item.id, item.screenRect});
}

PopupMenu PopupMenu::AwaitIn(DWORD process)
{
    return PopupMenu(Await("a pop-up menu", [&] { return FindTopWindow(process, kMenuClass); }));
}

CStringArray PopupMenu::Labels() const
{
    CStringArray labels;
    for (const MenuItem& item : m_items)
        labels.push_back(item.label);
    return labels;
}

PopupMenu PopupMenu::OpenSubMenu(const CString& label) const
{
    ClickItem(label);
    // The search starts at the top, where the menu that opened last is.
    return PopupMenu(Await("the sub-menu " + Quoted(label), [this] {
        // Until the sub-menu appears, the uppermost menu is still this one. That counts as no
        // answer and keeps the wait going.
        const HWND topmost = FindTopWindow(ProcessOf(m_window), kMenuClass);
        return topmost == m_window ? nullptr : topmost;
    }));
}

void PopupMenu::Choose(const CString& label) const
{
    ClickItem(label);
    AwaitClosed();
}

void PopupMenu::Dismiss() const
{
    // Escape closes one level of menus: dismissing a sub-menu leaves the menu that it came from
    // open.
    PressKey(VK_ESCAPE);
    AwaitClosed();
}

void PopupMenu::ClickItem(const CString& label) const
{
    // The label must match exactly, without its "&"; of two alike the first is taken.
    const auto item = std::ranges::find(m_items, label, &MenuItem::label);
    if (item == m_items.end())
        throw Error("The menu has no item " + Quoted(label));
    Click(CentreOf(item->screenRect));
}

void PopupMenu::AwaitClosed() const
{
    // IsWindowVisible is false for a hidden window and for one that no longer exists, so either
    // counts as closed.
    Await("the menu to close", [this] { return !IsWindowVisible(m_window); });
}

} // namespace driver
