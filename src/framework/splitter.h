#pragma once

#include "framework/window.h"

#include <array>

// Two panes side by side, with a bar between them that the user can drag.
class CSplitterWndEx : public CWnd
{
public:
    bool CreateStatic(HWND parent, UINT id);
    // The panes are children of the splitter. The second gets what the first leaves.
    void SetPanes(CWnd& first, CWnd& second, int firstWidth);
    void EnablePanes(bool enable);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void RecalcLayout();

    // What the two panes have to share.
    int AvailableWidth() const;

    int m_firstWidth = 0;

private:
    RECT BarRect() const;
    void OnPaint();

    std::array<CWnd*, 2> m_panes{};
    int m_barWidth = 0;
    // Where in the bar the mouse took hold of it, while it is dragged.
    std::optional<int> m_grip;
};
