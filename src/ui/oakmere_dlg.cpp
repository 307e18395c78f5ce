#include "ui/oakmere_dlg.h"

#include "env/dates.h"
#include "env/host_environment.h"
#include "framework/gdi.h"
#include "hostlink/host_listener.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "tracking/recount.h"
#include "tracking/status_list.h"
#include "tracking/track_task.h"
#include "ui/command_line.h"
#include "ui/host_watch.h"
#include "ui/main_window_timers.h"
#include "ui/oakmere_app.h"
#include "ui/single_instance.h"
#include "widgets/tip_box.h"

#include <utility>

namespace {

// In milliseconds.
constexpr UINT kReloadPeriod = 30 * 60 * 1000;
constexpr UINT kCheckSelectedPeriod = 4000;
constexpr UINT kHostWatchPeriod = 500;
constexpr UINT kRefreshListDelay = 200;
constexpr UINT kWaitingWorkDelay = 50;

constexpr POINT kMinWindowSize{790, 550};

constexpr UINT kPaneFrameId = 0xE8FF;
constexpr UINT kSplitterId = 0xE900;

bool RecountSendsRequests(const CString& serverType)
{
    return serverType == ServerType::kSharePoint || serverType == ServerType::kQuenorCloud;
}

} // namespace

COakmereDlg::COakmereDlg()
    : CAppDialog(IDD_MAIN), m_pThreadPool(std::make_unique<CThreadPoolManager>()),
      m_hIcon(LoadIconW(AppInstance(), MAKEINTRESOURCEW(IsHighDpiScale() ? IDI_APP_HIDPI : IDI_APP))),
      m_rightView(*this)
{
}

bool COakmereDlg::PreTranslateMessage(MSG& message)
{
    return DialogPreTranslateNoEnter(message) || CAppDialog::PreTranslateMessage(message);
}

LRESULT COakmereDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (!OnCreate())
            return -1;
        break;
    case WM_SIZE:
        // A minimised window has no room for the tree, which would lose the width that the user gave it.
        if (wParam != SIZE_MINIMIZED)
            OnSize();
        break;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_ERASEBKGND:
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_COPYDATA:
        if (lParam)
            OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        break;
    case WM_USER_HOST_REPLY: {
        const HostReply reply = TakeHostReply(wParam, lParam);
        OnHostReply(reply.word, !reply.reviewId.IsEmpty());
        return 0;
    }
    case WM_USER_TASK_DONE:
        OnTaskDone(TakeTaskKey(wParam));
        return 0;
    }
    return CAppDialog::WindowProc(message, wParam, lParam);
}

bool COakmereDlg::OnCreate()
{
    SetAppMainWindow(GetSafeHwnd());
    MarkAsMainWindow(GetSafeHwnd());

    if (!m_pPaneFrame->CreateChild(nullptr, WS_VISIBLE | WS_CLIPCHILDREN, {}, GetSafeHwnd(), kPaneFrameId)
        || !m_wndSplitter.CreateStatic(m_pPaneFrame->GetSafeHwnd(), kSplitterId)
        || !m_leftView.Create(m_wndSplitter.GetSafeHwnd())
        || !m_rightView.Create(m_wndSplitter.GetSafeHwnd()))
        return false;

    // These let the Tab key reach into the panes.
    m_pPaneFrame->AddExStyle(WS_EX_CONTROLPARENT);
    m_wndSplitter.AddExStyle(WS_EX_CONTROLPARENT);

    m_wndSplitter.SetPanes(m_leftView, m_rightView, Width(ClientRect()) * 2 / 7);
    m_leftView.m_pRightView = &m_rightView;
    m_rightView.m_pLeftView = &m_leftView;
    return true;
}

BOOL COakmereDlg::OnInitDialog()
{
    const HWND window = GetSafeHwnd();
    for (const WPARAM size : {ICON_BIG, ICON_SMALL})
        SendMessageW(window, WM_SETICON, size, reinterpret_cast<LPARAM>(m_hIcon));
    CAppDialog::OnInitDialog();
    OnSize();
    CenterWindow();
    BringToFront();
    InitTitleAndTree();

    SetHostCommandObserver(this);
    m_hListenerThread = StartHostListener(window);
    SetTimer(window, TIMER_RELOAD, kReloadPeriod, nullptr);
    SetTimer(window, TIMER_CHECK_SELECTED, kCheckSelectedPeriod, nullptr);
    SetTimer(window, TIMER_HOST_WATCHDOG, kHostWatchPeriod, nullptr);

    // A second start may have been heard of already.
    m_work.Open();
    RunWaitingWork();
    return TRUE;
}

void COakmereDlg::OnSize()
{
    m_pPaneFrame->Move(ClientRect());
    m_wndSplitter.Move(ClientRect());
}

void COakmereDlg::OnGetMinMaxInfo(MINMAXINFO& limits)
{
    limits.ptMinTrackSize = kMinWindowSize;
}

void COakmereDlg::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    if (!IsIconic(GetSafeHwnd()))
        return;
    SendMessageW(GetSafeHwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)), 0);
    const RECT client = ClientRect();
    DrawIcon(dc, (Width(client) - GetSystemMetrics(SM_CXICON)) / 2,
             (Height(client) - GetSystemMetrics(SM_CYICON)) / 2, m_hIcon);
}

// The request to close can arrive in the loop of a menu, a dialog or a recount's prompt. Those loops are
// made to end, and the window is destroyed only when the code that opened them has returned.
void COakmereDlg::OnCancel()
{
    m_work.Close();
    EndDialog(IDCANCEL);
    EndMenu();
    PostQuitMessage(0);
}

void COakmereDlg::OnDestroy()
{
    // A second start from now on would hand its command line to a window that is going.
    UnmarkMainWindow(GetSafeHwnd());
    m_work.Close();
    for (const UINT_PTR timer : {TIMER_HOST_WATCHDOG, TIMER_RELOAD, TIMER_CHECK_SELECTED})
        KillTimer(GetSafeHwnd(), timer);
    SetHostCommandObserver(nullptr);
    StopHostListener(std::move(m_hListenerThread));
    m_pThreadPool.reset();
    ClearReviewStatusList();
    SetAppMainWindow(nullptr);
}

void COakmereDlg::BringToFront()
{
    const HWND window = GetSafeHwnd();
    // While a dialog is open, the keyboard has to stay with that.
    const HWND active = IsWindowEnabled(window) ? window : GetLastActivePopup(window);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOWNA);
    for (const HWND place : {HWND_TOPMOST, HWND_NOTOPMOST})
        SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    if (!SetForegroundWindow(active)) {
        // Windows also gives the foreground to a thread that shares the input of the one that has it.
        const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
        AttachThreadInput(GetCurrentThreadId(), foregroundThread, TRUE);
        SetForegroundWindow(active);
        AttachThreadInput(GetCurrentThreadId(), foregroundThread, FALSE);
    }
    UpdateWindow(window);
}

void COakmereDlg::RunWhenFree(std::function<void()> work, StatusWorkQueue::Needs needs)
{
    m_work.Add(std::move(work), needs);
    RunWaitingWork();
}

void COakmereDlg::RunWaitingWork()
{
    if (m_work.RunReady())
        SetTimer(GetSafeHwnd(), TIMER_WAITING_WORK, kWaitingWorkDelay, nullptr);
    else
        KillTimer(GetSafeHwnd(), TIMER_WAITING_WORK);
}

void COakmereDlg::InitTitleAndTree()
{
    SetWindowTextW(GetSafeHwnd(), LoadLangString(IDS_APP_TITLE));
    {
        const std::scoped_lock lock(g_csReviewStatus);
        ReloadReviewStatusList();
        m_leftView.RebuildTree(g_reviewStatusList);
    }
    SelectAndExpand(std::exchange(theApp.m_strSelectKey, {}));
    SetFocus(m_leftView.GetSafeHwnd());
}

void COakmereDlg::ReloadReviews()
{
    RunWhenFree([this] {
        ReloadReviewStatusList();
        const CString key = m_leftView.GetSelectedKey();
        m_leftView.RebuildTree(g_reviewStatusList);
        SelectAndExpand(key);
    });
}

void COakmereDlg::SelectAndExpand(const CString& key)
{
    m_leftView.SelectByKey(key);
    Tree().ExpandAll();
}

void COakmereDlg::OnTimer(UINT_PTR id)
{
    const HWND window = GetSafeHwnd();
    switch (id) {
    case TIMER_RELOAD:
        KillTimer(window, id);
        ReloadReviews();
        SetTimer(window, id, kReloadPeriod, nullptr);
        break;
    case TIMER_CHECK_SELECTED:
        KillTimer(window, id);
        RunWhenFree([this] {
            SetTimer(GetSafeHwnd(), TIMER_CHECK_SELECTED, kCheckSelectedPeriod, nullptr);
            CheckSelectedNode();
        });
        break;
    case TIMER_HOST_WATCHDOG:
        WatchHosts();
        break;
    case TIMER_REFRESH_LIST:
        KillTimer(window, id);
        m_rightView.FillReviewerList(Tree().GetSelectedItem());
        break;
    case TIMER_WAITING_WORK:
        RunWaitingWork();
        break;
    }
}

void COakmereDlg::WatchHosts()
{
    const bool oneHasEnded = DropEndedProcesses(theApp.m_arrHostPids);
    if (theApp.m_arrHostPids.empty()) {
        PostMessageW(GetSafeHwnd(), WM_CLOSE, 0, 0);
    } else if (oneHasEnded) {
        // Nothing tells which host took a command. If it was that one, no reply will ever come;
        // if it was another, the reply still needs the command's argument.
        m_wndSplitter.EnablePanes(true);
        Tree().SendNextRemoval();
    }
}

void COakmereDlg::CheckSelectedNode()
{
    TreeItemData* review = Tree().NodeOf(Tree().GetSelectedItem());
    const bool commandPending = !IsWindowEnabled(m_rightView.GetSafeHwnd());
    if (!commandPending && review && IsSharedReview(review->nodeType))
        CheckSelectedReview(*review);
}

// Shows the review anew when it has ended, or come to life again, since it was shown.
void COakmereDlg::CheckSelectedReview(TreeItemData& review)
{
    // The node's own state will not do: a finished check updates that, and leaves the page as it is.
    const CReviewContentDlg& page = m_rightView.m_contentDlg;
    if (page.m_strReviewKey != review.reviewID || IsBeforeDeadline(review.deadDate) == (page.m_bActive != 0))
        return;

    UpdateDeadlineState(review);
    m_rightView.ShowReviewDetails(review);
    SetTimer(GetSafeHwnd(), TIMER_REFRESH_LIST, kRefreshListDelay, nullptr);
}

void COakmereDlg::OnCopyData(const COPYDATASTRUCT& data)
{
    const CStringArray arguments = ReadForwardedArguments(data);
    if (IsHostCommandLine(arguments)) {
        theApp.AddUniqueString(arguments[ArgHostPid]);
        // The commands of an open menu count on the page of the node that it was opened on.
        RunWhenFree([this, key = arguments[ArgSelectKey]] { FollowSecondStart(key); },
                    StatusWorkQueue::Needs::NoOpenMenu);
    }
    BringToFront();
}

void COakmereDlg::FollowSecondStart(CString key)
{
    // Which reviews count as sent depends on the user's address.
    const CString email = ReadHostIdentity(kIdentityEmailAddress);
    if (!email.EqualsNoCase(theApp.m_strUserEmail)) {
        theApp.m_strUserEmail = email;
        if (key.IsEmpty())
            key = m_leftView.GetSelectedKey();
        // The list still holds the reviews that were removed since it was loaded.
        ReloadReviewStatusList();
        m_leftView.RebuildTree(g_reviewStatusList);
    } else if (key.IsEmpty()) {
        return;
    }

    SelectAndExpand(key);
    if (IsWindowEnabled(GetSafeHwnd()))
        SetFocus(m_leftView.GetSafeHwnd());
}

void COakmereDlg::OnCommandPending(const CString& word, const CString& argument)
{
    m_pendingArguments[word] = argument;
    m_wndSplitter.EnablePanes(false);
}

void COakmereDlg::OnCommandFailed()
{
    m_wndSplitter.EnablePanes(true);
}

void COakmereDlg::OnHostReply(const CString& word, bool succeeded)
{
    m_wndSplitter.EnablePanes(true);
    // The selection may have moved on since the command was sent.
    const auto pending = m_pendingArguments.extract(word);

    if (word == kCmdStartNewReview) {
        ReloadReviews();
        return;
    }
    if (word == kCmdRemoveMoreFile)
        Tree().SendNextRemoval();

    const bool removed = word == kCmdRemoveFile;
    const bool hasTip = word == kCmdChangeDeadline || word == kCmdAddReviewers;
    const bool changed = hasTip || word == kCmdEndReview;
    if (!succeeded || removed || changed)
        BringToFront();
    if (!succeeded)
        return;

    if (hasTip) {
        CDlgTipBox tip;
        tip.m_strKind = word;
        tip.DoModal();
    }
    if (pending && removed)
        RunWhenFree([this, reviewID = pending.mapped()] { RemoveReviewNode(reviewID); });
    if (pending && changed)
        RunWhenFree([this, reviewID = pending.mapped()] { RefreshAfterReply(reviewID); });
}

void COakmereDlg::RemoveReviewNode(const CString& reviewID)
{
    const HTREEITEM selected = Tree().GetSelectedItem();
    const bool isListed = Tree().FindItem(selected, reviewID);
    Tree().DeleteNode(Tree().FindReview(reviewID));
    if (isListed)
        m_rightView.ShowNode(selected);
}

void COakmereDlg::RefreshAfterReply(const CString& reviewID)
{
    const HTREEITEM item = Tree().FindReview(reviewID);
    if (!item)
        return;
    if (item == Tree().GetSelectedItem()) {
        m_rightView.ShowNode(item);
        return;
    }

    UpdateNodeRecord(*Tree().NodeOf(item), GetReviewStatus(reviewID, false));
}

void COakmereDlg::UpdateNodeRecord(TreeItemData& review, const ReviewStatusRecord& status)
{
    RefreshReviewNode(review, status);
    if (IsOnSentSide(review))
        m_rightView.UpdateSentRow(review);
    else
        m_rightView.UpdateJoinedRow(review);
}

void COakmereDlg::OnTaskDone(const CString& reviewID)
{
    const TreeItemData* review = Tree().NodeOf(Tree().FindReview(reviewID));
    if (!review)
        return;
    using Needs = StatusWorkQueue::Needs;
    RunWhenFree([this, reviewID] { ApplyCheck(reviewID); },
                RecountSendsRequests(review->serverType) ? Needs::RequestLock : Needs::Nothing);
}

// Only a review that is on the screen is recounted; any other keeps its result in the status list.
void COakmereDlg::ApplyCheck(const CString& reviewID)
{
    const auto findOnScreen = [&]() -> HTREEITEM {
        const HTREEITEM selected = Tree().GetSelectedItem();
        const TreeItemData* node = Tree().NodeOf(selected);
        if (!node || node->nodeType == NodeRoot)
            return nullptr;
        return IsReview(node->nodeType) && node->reviewID == reviewID ? selected
                                                                      : Tree().FindItem(selected, reviewID);
    };
    if (!findOnScreen())
        return;

    const ReviewStatusRecord status = GetReviewStatus(reviewID, true);
    // The recount may have shown a prompt, whose loop lets the user's last clicks through.
    const HTREEITEM item = findOnScreen();
    if (!item)
        return;

    TreeItemData& review = *Tree().NodeOf(item);
    if (item == Tree().GetSelectedItem()) {
        RefreshReviewNode(review, status);
        UpdateDeadlineState(review);
        m_rightView.FillReviewerList(item);
    } else {
        UpdateNodeRecord(review, status);
    }
}
