#include "driver/tree.h"

#include "driver/remote.h"

#include <algorithm>
#include <optional>

namespace driver {

namespace {

// Reads a tree's nodes. It holds the memory in the other process, which is slow to come by.
class NodeReader
{
public:
    explicit NodeReader(HWND control) : m_control(control), m_item(control), m_label(control) {}

    TreeNode Read(HTREEITEM handle, int depth = 0) const
    {
        const TVITEMW item = m_item.Exchange(TVM_GETITEMW, 0,
                                             {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE | TVIF_CHILDREN,
                                              .hItem = handle,
                                              .stateMask = TVIS_EXPANDED | TVIS_SELECTED,
                                              .pszText = m_label.Address(),
                                              .cchTextMax = RemoteText::kCapacity});
        return {.handle = handle,
                .depth = depth,
                .label = m_label.Read(),
                .image = item.iImage,
                .hasButton = item.cChildren != 0,
                .expanded = (item.state & TVIS_EXPANDED) != 0,
                .selected = (item.state & TVIS_SELECTED) != 0};
    }

    HTREEITEM Relative(UINT relation, HTREEITEM item = nullptr) const
    {
        return reinterpret_cast<HTREEITEM>(
            Ask(m_control, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }

    // The first item, its later siblings and everything below them.
    void AppendLevel(std::vector<TreeNode>& nodes, HTREEITEM first, int depth) const
    {
        for (HTREEITEM item = first; item; item = Relative(TVGN_NEXT, item)) {
            nodes.push_back(Read(item, depth));
            AppendLevel(nodes, Relative(TVGN_CHILD, item), depth + 1);
        }
    }

private:
    HWND m_control;
    Remote<TVITEMW> m_item;
    RemoteText m_label;
};

} // namespace

std::vector<TreeNode> Tree::Nodes() const
{
    const NodeReader reader(m_control);
    std::vector<TreeNode> nodes;
    reader.AppendLevel(nodes, reader.Relative(TVGN_ROOT), 0);
    return nodes;
}

CStringArray Tree::Outline() const
{
    CStringArray lines;
    for (const TreeNode& node : Nodes())
        lines.push_back(CString(std::wstring(2 * node.depth, L' ')) + node.label);
    return lines;
}

CString Tree::SelectedLabel() const
{
    const NodeReader reader(m_control);
    const HTREEITEM selected = reader.Relative(TVGN_CARET);
    return selected ? reader.Read(selected).label : CString();
}

TreeNode Tree::Node(const CString& label) const
{
    return *Await("the tree node " + Quoted(label), [&] {
        const std::vector<TreeNode> nodes = Nodes();
        const auto found = std::ranges::find(nodes, label, &TreeNode::label);
        return found == nodes.end() ? std::nullopt : std::optional(*found);
    });
}

POINT Tree::Reveal(const CString& label) const
{
    const auto item = reinterpret_cast<LPARAM>(Node(label).handle);
    Ask(m_control, TVM_ENSUREVISIBLE, 0, item);
    // This message takes the item in the first bytes of the rectangle that it fills.
    const RECT text = Remote<RECT>(m_control).Exchange(TVM_GETITEMRECT, TRUE, {.left = item});

    // A long label reaches beyond the control.
    const RECT whole = ToScreen(m_control, text);
    const RECT control = ScreenRectOf(m_control);
    RECT shown{};
    IntersectRect(&shown, &whole, &control);
    return CentreOf(shown);
}

} // namespace driver
