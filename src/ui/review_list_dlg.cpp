/*
 * Fills and lays out the page that lists reviews, once for Sent and once for Joined, the two
 * differing only in a table of resource ids. SetRows takes over the rows, rebuilds the list
 * control from them and then sets the texts and decides whether the list or the empty text is
 * visible. UpdateRow replaces a single row in place, and a change of size rebuilds the list from
 * the rows kept. List item and row share one index, so neither may be reordered without the other.
 */
#include "ui/review_list_dlg.h"

#include "lang/strings.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr ListPageLayout kSentLayout{.dialog = IDD_SENT,
                                     .caption = IDC_SENT_CAPTION,
                                     .picture = IDC_SENT_PICTURE,
                                     .list = IDC_SENT_LIST,
                                     .emptyText = IDC_SENT_EMPTY_TEXT,
                                     .bullet = IDC_SENT_BULLET,
                                     .image = IDB_SENT,
                                     .highDpiImage = IDB_SENT_HIDPI,
                                     .groupCaption = IDS_SENT_CAPTION,
                                     .folderCaption = IDS_SENT_FOLDER_CAPTION,
                                     .groupIsEmpty = IDS_SENT_EMPTY};

constexpr ListPageLayout kJoinedLayout{.dialog = IDD_JOINED,
                                       .caption = IDC_JOINED_CAPTION,
                                       .picture = IDC_JOINED_PICTURE,
                                       .list = IDC_JOINED_LIST,
                                       .emptyText = IDC_JOINED_EMPTY_TEXT,
                                       .bullet = IDC_JOINED_BULLET,
                                       .image = IDB_JOINED,
                                       .highDpiImage = IDB_JOINED_HIDPI,
                                       .groupCaption = IDS_JOINED_CAPTION,
                                       .folderCaption = IDS_JOINED_FOLDER_CAPTION,
                                       .groupIsEmpty = IDS_JOINED_EMPTY};

// Ties a column's title and alignment to the field of the row that it shows, so that a new column
// needs only an entry in the table below.
struct ListColumn
{
    UINT title;
    int format;
    CString ReviewListRow::*cell;
};

constexpr ListColumn kColumns[] = {
    {IDS_COLUMN_FILE_NAME, LVCFMT_LEFT, &ReviewListRow::fileName},
    {IDS_COLUMN_DEADLINE, LVCFMT_LEFT, &ReviewListRow::deadline},
    {IDS_COLUMN_COMMENTS, LVCFMT_CENTER, &ReviewListRow::comments},
    {IDS_COLUMN_REVIEWERS, LVCFMT_CENTER, &ReviewListRow::reviewers},
};
// Also the divisor for the column widths, so the table must not become empty.
constexpr int kColumnCount = std::size(kColumns);

} // namespace

CSentDlg::CSentDlg() : CReviewListDlg(kSentLayout) {}

CJoinedDlg::CJoinedDlg() : CReviewListDlg(kJoinedLayout) {}

// Only a reference to the layout is kept. Both callers pass a constant with static lifetime, and a
// further page must do the same.
CReviewListDlg::CReviewListDlg(const ListPageLayout& layout) : CAppDialog(layout.dialog), m_layout(layout) {}

void CReviewListDlg::SetRows(std::vector<ReviewListRow> rows, const TreeItemData& groupOrFolder)
{
    m_rows = std::move(rows);
    RebuildList();
    // This comes last because filling the list switches its drawing back on, which can make it
    // visible; the caption step settles what is shown.
    SetCaption(groupOrFolder);
}

void CReviewListDlg::UpdateRow(ReviewListRow row)
{
    // Rows are matched by the review's id, since the position may have changed since the caller
    // last saw the list.
    const auto listed = std::ranges::find(m_rows, row.key, &ReviewListRow::key);
    if (listed == m_rows.end())
        return;
    *listed = std::move(row);
    // The distance from the first row is also the item's index in the control, so only that line
    // is rewritten.
    WriteCells(listed - m_rows.begin());
}

LRESULT CReviewListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Sizes can arrive while the dialog is being created, before the list control is attached;
    // there is nothing to lay out then. Later the list must be moved first, because the column
    // widths are taken from its new client area.
    if (message == WM_SIZE && m_list.GetSafeHwnd()) {
        LayOutList();
        RebuildList();
    }
    return CAppDialog::WindowProc(message, wParam, lParam);
}

BOOL CReviewListDlg::OnInitDialog()
{
    m_picture.SubclassDlgItem(m_layout.picture, GetSafeHwnd());
    m_list.SubclassDlgItem(m_layout.list, GetSafeHwnd());
    CAppDialog::OnInitDialog();
    m_picture.SetImages(m_layout.image, m_layout.highDpiImage);
    m_list.AddExtendedListStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    BuildColumns();
    // Lets keyboard navigation in the parent window reach the controls inside this page.
    AddExStyle(WS_EX_CONTROLPARENT);
    return TRUE;
}

void CReviewListDlg::LayOutList()
{
    constexpr int kOverhang = 2;
    constexpr int kGapBelowPicture = 18;
    const RECT client = ClientRect();
    const RECT picture = RectInParent(m_picture.GetSafeHwnd());
    // The left edge sits two pixels outside the picture's, and the width leaves out the picture's
    // left margin twice: with a margin of 10 in a client area 500 wide, the list starts at 8 and
    // is 480 wide.
    m_list.Move(RectAt(picture.left - kOverhang, picture.bottom + kGapBelowPicture,
                       Width(client) - 2 * picture.left, Height(client) - picture.left - picture.bottom));
}

void CReviewListDlg::RebuildList()
{
    m_list.DeleteAllItems();
    FillRows();
    // Only now is it known whether a scroll bar takes some of the width.
    ResetColumns();
}

void CReviewListDlg::BuildColumns()
{
    for (int column = 0; column < kColumnCount; ++column) {
        const ListColumn& description = kColumns[column];
        // Columns start with no width, because ResetColumns sets it after each fill.
        m_list.InsertColumn(column, LoadLangString(description.title), description.format | LVCFMT_LINE_BREAK,
                            0);
    }
}

void CReviewListDlg::ResetColumns()
{
    constexpr int kSlack = 5;
    // All columns share the width equally: a client width of 405 gives (405 - 5) / 4 = 100 each. A
    // list narrower than the slack would give a negative share, which is raised to zero below.
    const int width = (Width(m_list.ClientRect()) - kSlack) / kColumnCount;
    for (int column = 0; column < kColumnCount; ++column)
        m_list.SetColumnWidth(column, std::max(width, 0));
}

void CReviewListDlg::FillRows()
{
    // An empty list is hidden, and switching its drawing back on would show it.
    if (m_rows.empty())
        return;

    // Drawing is off while rows go in, so that a long list does not repaint for each of them.
    m_list.SetRedraw(false);
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        m_list.InsertItem(row);
        WriteCells(row);
    }
    m_list.SelectItem(0);
    m_list.SetRedraw(true);
}

void CReviewListDlg::WriteCells(int row)
{
    // The pointer to member picks the field, so the order of the table above alone decides which
    // text lands in which column.
    for (int column = 0; column < kColumnCount; ++column)
        m_list.SetItemText(row, column, m_rows[row].*kColumns[column].cell);
}

void CReviewListDlg::SetCaption(const TreeItemData& groupOrFolder)
{
    // A folder has its own name put into the caption and shares one empty text with the folders of
    // the other page; a group uses the texts of its layout.
    const bool isFolder = groupOrFolder.nodeType == NodeFolder;
    SetWindowTextW(DlgItem(m_layout.caption),
                   isFolder ? FormatLangString(m_layout.folderCaption, groupOrFolder.folder)
                            : LoadLangString(m_layout.groupCaption));
    SetWindowTextW(DlgItem(m_layout.emptyText),
                   LoadLangString(isFolder ? IDS_FOLDER_EMPTY : m_layout.groupIsEmpty));

    // The list and the empty text with its bullet exclude each other, and FillRows relies on an
    // empty list being hidden here.
    m_list.Show(!m_rows.empty());
    for (const int id : {m_layout.emptyText, m_layout.bullet})
        ShowWindow(DlgItem(id), m_rows.empty() ? SW_SHOW : SW_HIDE);
}
