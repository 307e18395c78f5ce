#include "widgets/m_list_ctrl.h"

namespace {

constexpr int kMinColumnWidth = 30;

bool RaiseWidth(HDITEMW& item)
{
    const bool tooNarrow = (item.mask & HDI_WIDTH) && item.cxy >= 0 && item.cxy < kMinColumnWidth;
    if (tooNarrow)
        item.cxy = kMinColumnWidth;
    return tooNarrow;
}

// The narrow form of a header's notification differs only in the type of its item's text.
NMHEADERW& FromHeader(NMHDR& notification)
{
    return reinterpret_cast<NMHEADERW&>(notification);
}

// Wine's header ignores the width that was corrected in its notification.
void WidenAfterwards(HWND header, int column)
{
    HDITEMW item{.mask = HDI_WIDTH};
    if (Header_GetItem(header, column, &item) && RaiseWidth(item))
        Header_SetItem(header, column, &item);
}

} // namespace

std::optional<LRESULT> MListCtrl::OnNotify(NMHDR& notification)
{
    switch (notification.code) {
    case HDN_ITEMCHANGINGW:
    case HDN_ITEMCHANGINGA:
    case HDN_ENDTRACKW:
        if (HDITEMW* item = FromHeader(notification).pitem)
            RaiseWidth(*item);
        break;
    case HDN_ITEMCHANGEDW:
        WidenAfterwards(notification.hwndFrom, FromHeader(notification).iItem);
        break;
    }
    return CListCtrl::OnNotify(notification);
}
