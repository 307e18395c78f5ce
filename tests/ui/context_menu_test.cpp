#include "ui/context_menu.h"

#include "framework/menu.h"
#include "support/host_profile.h"
#include "support/printers.h"

namespace {

// The items as their commands, with "-" for a separator and ">" for a submenu.
std::string Outline(HMENU menu)
{
    std::string outline;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT id = GetMenuItemID(menu, position);
        outline += position ? " " : "";
        outline += GetSubMenu(menu, position) ? ">" : id ? std::to_string(id) : "-";
    }
    return outline;
}

} // namespace

TEST(ContextMenu, OffersWhatTheNodeAndTheEditionAllow)
{
    const struct
    {
        TreeNodeType type;
        const char* outline;
        BranchState branch;
        bool ended = false;
        bool hideActions = false;
        bool editor = true;
    } cases[] = {
        {NodeRoot, "32771", {true, true}},
        {NodeRoot, "32802", {true, false}},
        {NodeSentGroup, "32771 - 32773", {true, true}},
        {NodeJoinedGroup, "32773"},
        {NodeFolder, "32802 - 32804", {true, false}},
        {NodeFolder, "32804"},
        {NodeSentSharePoint, "32774 - 32775 32776 32777 - 32778 32779 32780 - 3287 - 32781 >"},
        {.type = NodeSentQuenorCloud,
         .outline = "32774 - 32775 32777 - 32778 32780 - 3287 - 32781 >",
         .ended = true},
        {.type = NodeSentNetworkFolder, .outline = "32774 - 32777 - 32778 - 32781 >", .hideActions = true},
        {.type = NodeSentEmail, .outline = "32783 - 32784 - 32785 32786 - 32805 - 32787 >", .ended = true},
        {.type = NodeSentEmail, .outline = "32783 - 32784 - 32785 - 32787 >", .hideActions = true},
        {NodeJoinedShared, "32794 - 32791 - 32795 32796 - 32806 - 32797 >"},
        {.type = NodeJoinedEmail, .outline = "32794 - 32791 - 32795 32796 - 32797 >", .hideActions = true},
        {.type = NodeJoinedShared, .outline = "32794 - 32791 - 32795 32796 - 32797 >", .editor = false},
    };
    for (const auto& c : cases) {
        AppState app;
        app.m_bHostIsEditor = c.editor;
        app.m_bHideReviewActions = c.hideActions;
        const CMenu menu(ContextMenuId(c.type));
        PruneContextMenu(menu.Popup(),
                         {.nodeType = c.type, .deadlineState = c.ended ? DeadlinePassed : DeadlineAhead},
                         c.branch);
        EXPECT_EQ(Outline(menu.Popup()), c.outline) << "node type " << c.type;
    }
}

TEST(ContextMenu, ListsTheFoldersAfterTheTopLevel)
{
    const CMenu menu(ContextMenuId(NodeJoinedEmail));
    const HMENU submenu = GetSubMenu(menu.Popup(), GetMenuItemCount(menu.Popup()) - 1);
    FillSendToFolderMenu(menu.Popup(), {});
    EXPECT_EQ(Outline(submenu), "32808");

    FillSendToFolderMenu(menu.Popup(), {L"Drafts", L"R&D"});
    EXPECT_EQ(Outline(submenu), "32808 - 32810 32811");
    wchar_t text[16];
    GetMenuStringW(submenu, 32811, text, std::size(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, L"R&&D");
}
