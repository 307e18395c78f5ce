/*
 * Keeps the tree's column within its limits each time the splitter is laid out, before the base
 * class places the panes.
 */
#include "ui/splitter_wnd.h"

#include <algorithm>

int TreeColumnWidth(int wanted, int available)
{
    constexpr int kMinTreeWidth = 180;
    constexpr int kMinPageWidth = 600;
    // Half of the 780 needed, 390, gives the tree 180 * 390 / 780 = 90. This case also keeps the
    // clamp's upper bound from falling below its lower one.
    if (available < kMinTreeWidth + kMinPageWidth)
        return kMinTreeWidth * available / (kMinTreeWidth + kMinPageWidth);
    return std::clamp(wanted, kMinTreeWidth, available - kMinPageWidth);
}

void MSplitterWnd::RecalcLayout()
{
    m_firstWidth = TreeColumnWidth(m_firstWidth, AvailableWidth());
    CSplitterWndEx::RecalcLayout();
}
