/*
 * Reads a list view that may belong to another process. Each request structure and each text
 * buffer lies in that process's memory, held by Remote and RemoteText, and is copied back after
 * the message. Nothing is kept between calls, so every call reads the control afresh, message by
 * message.
 */
#include "driver/list.h"

#include "driver/remote.h"

#include <commctrl.h>

namespace driver {

int List::ColumnCount() const
{
    // The header control has one item per column, so its item count is the column count.
    return Ask(reinterpret_cast<HWND>(Ask(m_control, LVM_GETHEADER)), HDM_GETITEMCOUNT);
}

CStringArray List::ColumnTitles() const
{
    const Remote<LVCOLUMNW> request(m_control);
    const RemoteText title(m_control);
    CStringArray titles;
    for (int column = 0, count = ColumnCount(); column < count; ++column) {
        // pszText has to be an address in the control's process. The title therefore arrives in
        // the remote buffer and is read from there, not from the structure that Exchange returns.
        request.Exchange(
            LVM_GETCOLUMNW, column,
            {.mask = LVCF_TEXT, .pszText = title.Address(), .cchTextMax = RemoteText::kCapacity});
        titles.push_back(title.Read());
    }
    return titles;
}

std::vector<CStringArray> List::Rows() const
{
    const Remote<LVITEMW> request(m_control);
    const RemoteText cell(m_control);
    const int columns = ColumnCount();
    std::vector<CStringArray> rows(Ask(m_control, LVM_GETITEMCOUNT));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            // The row travels in wParam and the column in iSubItem, where 0 is the item's own
            // text.
            request.Exchange(
                LVM_GETITEMTEXTW, row,
                {.iSubItem = column, .pszText = cell.Address(), .cchTextMax = RemoteText::kCapacity});
            rows[row].push_back(cell.Read());
        }
    }
    return rows;
}

int List::SelectedRow() const
{
    constexpr int kFromTheTop = -1;
    // The search begins after the given row, so starting from 0 would miss row 0. Of several
    // selected rows the topmost is returned.
    return Ask(m_control, LVM_GETNEXTITEM, static_cast<WPARAM>(kFromTheTop), LVNI_SELECTED);
}

} // namespace driver
