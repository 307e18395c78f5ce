/*
 * Starts the program as a child process and works it from outside, by messages to its window and
 * controls. A Program owns the process for as long as it lives; its window is found by the
 * process's id, so the process has to be started first. Select and AwaitCommentsColumn then act on
 * the controls, and Quit comes last.
 */
#include "bench/program.h"

#include "driver/build_folder.h"
#include "driver/remote.h"

namespace {

constexpr int kCommentsColumn = 2;

CStringArray HostArguments()
{
    // The sample host's path is given for the sake of the detail page, whose files lie beside it.
    return {L"runoakmere", BuildPath(L"tools\\sample_host.exe"), L"", std::to_wstring(GetCurrentProcessId()),
            /*editor*/ L"1"};
}

} // namespace

Program::Program() : m_process(BuildPath(L"Oakmere.exe"), HostArguments()), m_window(m_process.Id()) {}

void Program::Select(const driver::TreeNode& node) const
{
    // The handle means something only to the tree's own process, so it travels as a plain number.
    const auto item = reinterpret_cast<LPARAM>(node.handle);
    Require(driver::Ask(m_window.NavigationTree().Handle(), TVM_SELECTITEM, TVGN_CARET, item),
            driver::Quoted(node.label) + " to be selected");
}

void Program::Quit() const
{
    m_window.Close();
    Require(m_process.AwaitExitCode() == 0, "the program to end with exit code 0");
}

void AwaitCommentsColumn(const driver::List& list, const CStringArray& texts)
{
    const HWND control = list.Handle();
    const driver::Remote<LVITEMW> request(control);
    const driver::RemoteText cell(control);
    const LVITEMW comments{
        .iSubItem = kCommentsColumn, .pszText = cell.Address(), .cchTextMax = driver::RemoteText::kCapacity};

    const int rows = std::ssize(texts);
    driver::Await("the list's rows", [&] { return driver::Ask(control, LVM_GETITEMCOUNT) == rows; });
    // The rows are checked in order, and one that has held its text is not looked at again.
    for (int row = 0; row < rows; ++row) {
        driver::Await("the comments in row " + std::to_string(row), [&] {
            request.Exchange(LVM_GETITEMTEXTW, row, comments);
            return cell.Read() == texts[row];
        });
    }
}
