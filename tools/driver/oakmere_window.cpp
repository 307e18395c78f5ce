/*
 * Drives the main window from outside: an action waits until the window can take input, finds its
 * target, and clicks or types. Where an effect can be seen, such as a selection or a dialog that
 * goes away, it waits for that as well. Parts other than the tree are looked up again at each
 * call, because pages and dialogs come and go. A wait that runs out throws an Error.
 */
#include "driver/oakmere_window.h"

#include "browser_engine/engine_window.h"
#include "driver/input.h"
#include "driver/wait.h"
#include "driver/window.h"
#include "res/resource.h"

namespace driver {

// Control() searches m_window, so m_window must stay declared before m_tree in the class: members
// are initialised in the order of their declaration.
OakmereWindow::OakmereWindow(DWORD process)
    : m_process(process),
      m_window(Await("the main window", [&] { return FindTopWindow(process, kMainWindowClass); })),
      m_tree(Control(IDC_TREE))
{
    // A selected node is taken as the sign that the tree has been filled.
    Await("the tree to be filled", [this] { return Ask(m_tree.Handle(), TVM_GETNEXTITEM, TVGN_CARET) != 0; });
}

HWND OakmereWindow::Control(int id) const
{
    return Await("the control " + std::to_string(id), [&] { return FindControl(m_window, id); });
}

List OakmereWindow::ReviewList() const
{
    return List(Await("a list of reviews", [this] { return FindChild(m_window, WC_LISTVIEWW); }));
}

CString OakmereWindow::PageText() const
{
    const HWND page = FindChild(m_window, kEngineWindowClass);
    return page ? TextOf(page) : CString();
}

HWND OakmereWindow::Dialog() const
{
    return Await("a dialog", [this] { return FindTopWindow(m_process, kDialogClass); });
}

// IsWindowEnabled looks only at the window it is given. The tree itself would still count as
// enabled while its parent is disabled, so the parent is asked.
bool OakmereWindow::ArePanesEnabled() const
{
    // The two panes are switched together.
    return IsWindowEnabled(GetParent(m_tree.Handle()));
}

void OakmereWindow::Select(const CString& label) const
{
    AwaitReadyForInput();
    Click(m_tree.Reveal(label));
    Await(Quoted(label) + " to be selected", [&] { return m_tree.SelectedLabel() == label; });
}

PopupMenu OakmereWindow::OpenMenu(const CString& label) const
{
    AwaitReadyForInput();
    RightClick(m_tree.Reveal(label));
    return PopupMenu::AwaitIn(m_process);
}

void OakmereWindow::PressPageButton(const CString& text) const
{
    AwaitReadyForInput();
    // The page is looked up in every round, as it may not be there yet. FindWindowExW looks only
    // at the page's direct children.
    Click(Await("the page's button " + Quoted(text), [&] {
        const HWND page = FindChild(m_window, kEngineWindowClass);
        return page ? FindWindowExW(page, nullptr, WC_BUTTONW, text) : nullptr;
    }));
}

void OakmereWindow::AnswerDialog(int button) const
{
    // The handle is taken before the click, so that the wait is for this very dialog even if
    // another one opens after it.
    const HWND dialog = Dialog();
    Click(FindControl(dialog, button));
    Await("the dialog to close", [&] { return !IsWindow(dialog); });
}

void OakmereWindow::EnterFolderName(const CString& name) const
{
    const HWND field = FindControl(Dialog(), IDC_FOLDER_NAME);
    // Typed keys go to whatever has the focus. Without the test of `field`, a missing field would
    // equal a missing focus and the wait would end at once.
    Await("the name field to get the focus", [&] { return field && FocusIn(field) == field; });
    TypeText(name);
    AnswerDialog(IDOK);
}

void OakmereWindow::FireTimer(UINT_PTR id) const
{
    PostMessageW(m_window, WM_TIMER, id, 0);
}

void OakmereWindow::Close() const
{
    // Posted, not sent: a sent message would return only after the window had dealt with it, which
    // may include a question to the user.
    PostMessageW(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void OakmereWindow::AwaitReadyForInput() const
{
    // A modal dialog disables its owner, so the main window is tested as well as the panes.
    Await("the panes to be enabled", [this] { return IsWindowEnabled(m_window) && ArePanesEnabled(); });
}

} // namespace driver
