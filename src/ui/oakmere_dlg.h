#pragma once

#include "hostlink/host_commands.h"
#include "tracking/thread_pool.h"
#include "ui/left_tree_view.h"
#include "ui/right_list_view.h"
#include "ui/splitter_wnd.h"
#include "ui/status_work_queue.h"
#include "widgets/app_dialog.h"

#include <map>
#include <memory>

// The main window, where everything that happens to the program comes together: timers, a second
// start, the host's replies and finished checks.
class COakmereDlg : public CAppDialog, private IHostCommandObserver
{
public:
    COakmereDlg();
    ~COakmereDlg() override { DestroyWindow(); }

    // Runs work that needs the status list or changes the tree: at once if it can, else as soon as it can.
    void RunWhenFree(std::function<void()> work,
                     StatusWorkQueue::Needs needs = StatusWorkQueue::Needs::Nothing);

    bool PreTranslateMessage(MSG& message) override;

    std::unique_ptr<CThreadPoolManager> m_pThreadPool;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnCancel() override;

private:
    bool OnCreate();
    void OnSize();
    static void OnGetMinMaxInfo(MINMAXINFO& limits);
    HICON OnQueryDragIcon() const { return m_hIcon; }
    void OnDestroy();
    void BringToFront();
    void RunWaitingWork();

    CTreeCtrlEx& Tree() { return m_leftView.m_tree; }
    void InitTitleAndTree();
    void ReloadReviews();
    void SelectAndExpand(const CString& key);

    void OnTimer(UINT_PTR id);
    void WatchHosts();
    void CheckSelectedNode();
    void CheckSelectedReview(TreeItemData& review);
    void OnCopyData(const COPYDATASTRUCT& data);
    void FollowSecondStart(CString key);

    void OnCommandPending(const CString& word, const CString& argument) override;
    void OnCommandFailed() override;
    void OnHostReply(const CString& word, bool succeeded);
    void RemoveReviewNode(const CString& reviewID);
    void RefreshAfterReply(const CString& reviewID);
    // Rewrites the review's row in its list too.
    void UpdateNodeRecord(TreeItemData& review, const ReviewStatusRecord& status);

    void OnTaskDone(const CString& reviewID);
    void ApplyCheck(const CString& reviewID);

    HICON m_hIcon;
    const std::unique_ptr<CWnd> m_pPaneFrame = std::make_unique<CWnd>();
    MSplitterWnd m_wndSplitter;
    CLeftTreeView m_leftView;
    CRightListView m_rightView;

    StatusWorkQueue m_work;
    UniqueHandle m_hListenerThread;
    // The argument of the last command of each word that the host has yet to answer.
    std::map<CString, CString> m_pendingArguments;
};
