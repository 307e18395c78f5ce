/*
 * Answers questions about a tree from snapshots that the probe takes inside the tree's process.
 * Nodes() turns a report into plain values, and the other methods build on it without keeping
 * anything, so each call sees the tree as it is then. Node() repeats this until the label turns
 * up, and Reveal() uses the position it found to ask the probe for a second, scrolled view.
 */
#include "driver/tree.h"

#include "driver/probe.h"
#include "driver/probes/tree_report.h"

#include <algorithm>
#include <optional>
#include <span>

namespace driver {
namespace {

constexpr Probe kTreeProbe{kDriverProbes, kTreeProbeHook, kTreeReportRequest};

} // namespace

std::vector<TreeNode> Tree::Nodes() const
{
    const auto report = AskProbe<TreeReport>(kTreeProbe, m_control);
    // The count can exceed the array, so it must be checked before the span is made.
    if (report.count > TreeReport::kMostNodes)
        throw Error("The tree has too many nodes to be read");

    std::vector<TreeNode> nodes;
    // The label comes from the copied array. The item's own pszText is an address in the tree's
    // process.
    for (const auto& [item, depth, label] : std::span(report.nodes, report.count)) {
        nodes.push_back({.handle = item.hItem,
                         .position = static_cast<int>(nodes.size()),
                         .depth = depth,
                         .label = label,
                         .image = item.iImage,
                         .hasButton = item.cChildren != 0,
                         .expanded = (item.state & TVIS_EXPANDED) != 0,
                         .selected = (item.state & TVIS_SELECTED) != 0});
    }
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
    const std::vector<TreeNode> nodes = Nodes();
    const auto selected = std::ranges::find_if(nodes, &TreeNode::selected);
    return selected == nodes.end() ? CString() : selected->label;
}

TreeNode Tree::Node(const CString& label) const
{
    // An empty optional keeps the wait going. The node is copied because the snapshot ends with
    // each round.
    return *Await("the tree node " + Quoted(label), [&] {
        const std::vector<TreeNode> nodes = Nodes();
        const auto found = std::ranges::find(nodes, label, &TreeNode::label);
        return found == nodes.end() ? std::nullopt : std::optional(*found);
    });
}

POINT Tree::Reveal(const CString& label) const
{
    // The probe counts from 1, so the topmost node, at position 0, is asked for as 1.
    const RECT text = AskProbe<TreeReport>(kTreeProbe, m_control, Node(label).position + 1).revealed;

    // A long label reaches beyond the control.
    const RECT whole = ToScreen(m_control, text);
    const RECT control = ScreenRectOf(m_control);
    RECT shown{};
    // Only the part inside the control can be clicked. A label from 100 to 900 in a control from
    // 50 to 300 leaves 100 to 300, centre 200; its own centre, 500, would lie outside.
    IntersectRect(&shown, &whole, &control);
    return CentreOf(shown);
}

} // namespace driver
