#include "framework/tool_tip.h"

#include "framework/application.h"

#include <commctrl.h>

void CToolTipCtrl::Follow(const MSG& mouse, const std::optional<Tool>& tool)
{
    if (!m_tip) {
        m_window = mouse.hwnd;
        const DWORD layout = GetWindowLongW(m_window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
        m_tip = CreateWindowExW(WS_EX_TOPMOST | layout, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, m_window, nullptr,
                                AppInstance(), nullptr);
    }

    const bool sameTool = tool && m_tool && tool->id == m_tool->id && EqualRect(&tool->area, &m_tool->area);
    if (!sameTool) {
        Forget();
        // The control has to see the mouse outside any tool before it starts its delay for the next.
        SendMessageW(m_tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&mouse));
        m_tool = tool;
        if (m_tool)
            Send(TTM_ADDTOOLW, *m_tool);
    }
    SendMessageW(m_tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&mouse));
}

void CToolTipCtrl::Forget()
{
    if (m_tool)
        Send(TTM_DELTOOLW, *m_tool);
    m_tool.reset();
}

void CToolTipCtrl::Send(UINT message, const Tool& tool) const
{
    const TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE,
                           .hwnd = m_window,
                           .uId = tool.id,
                           .rect = tool.area,
                           .lpszText = LPSTR_TEXTCALLBACKW};
    SendMessageW(m_tip, message, 0, reinterpret_cast<LPARAM>(&info));
}
