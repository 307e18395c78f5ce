#include "detailpage/review_content_dlg.h"

#include "detailpage/browser_mgr.h"
#include "detailpage/container_view.h"
#include "detailpage/jscript_func.h"
#include "env/paths.h"
#include "env/utf8.h"
#include "framework/file.h"
#include "hostlink/host_commands.h"
#include "res/resource.h"
#include "widgets/remove_file_dlg.h"

namespace {

constexpr wchar_t kStartPage[] = L"index.html";
constexpr wchar_t kListFunction[] = L"parseList";
constexpr wchar_t kHtmlFunction[] = L"getHtmlView";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// No event tells that a refreshed page is ready for its rows, so the dialog keeps looking. It gives up on
// a page that is not ready within a minute.
constexpr UINT_PTR kDeliveryTimer = 1;
constexpr UINT kDeliveryIntervalMs = 50;
constexpr int kDeliveryTries = 60'000 / kDeliveryIntervalMs;

} // namespace

CReviewContentDlg::CReviewContentDlg() : CAppDialog(IDD_REVIEW_CONTENT) {}

CReviewContentDlg::~CReviewContentDlg()
{
    // The browser's handler refers to this object, so the browser has to go while the object is whole.
    DestroyWindow();
}

BOOL CReviewContentDlg::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    AddExStyle(WS_EX_CONTROLPARENT);
    m_pScriptFunc = std::make_unique<CJScriptFunc>(*this);
    return TRUE;
}

bool CReviewContentDlg::PreTranslateMessage(MSG& message)
{
    return DialogPreTranslateNoEnterEscape(message) || CAppDialog::PreTranslateMessage(message);
}

LRESULT CReviewContentDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (m_hBrowser)
            MoveWindow(m_hBrowser, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    case WM_TIMER:
        if (wParam == kDeliveryTimer)
            DeliverReviewerList();
        break;
    case WM_DESTROY:
        m_hBrowser = nullptr;
        CBrowserMgr::GetInstance().DestroyBrowser(GetSafeHwnd());
        break;
    }
    return CAppDialog::WindowProc(message, wParam, lParam);
}

CHTMLView* CReviewContentDlg::HtmlView() const
{
    auto* container = dynamic_cast<CContainerView*>(FromHandle(m_hBrowser));
    return container ? container->HtmlView() : nullptr;
}

void CReviewContentDlg::ShowPage()
{
    if (m_rowsKey != m_strReviewKey) {
        m_rowsKey.reset();
        m_reviewers.clear();
    }

    if (!m_hBrowser) {
        m_hBrowser = CBrowserMgr::GetInstance().CreateBrowser(HostPageFolder() + kStartPage, GetSafeHwnd(),
                                                              std::move(m_pScriptFunc));
    } else if (CHTMLView* view = HtmlView()) {
        view->Refresh();
    }
}

void CReviewContentDlg::UpdateReviewerList()
{
    m_rowsKey = m_strReviewKey;
    WaitForPage();
    DeliverReviewerList();
}

CString CReviewContentDlg::OnGetContent()
{
    // A page that asks is being built, and has lost whatever rows it was given before.
    m_pageKey = m_strReviewKey;
    WaitForPage();
    return BuildContentJson();
}

bool CReviewContentDlg::PageIsOutdated() const
{
    // Until a refresh takes effect, the page still shows the review before.
    return m_pageKey && m_pageKey != m_strReviewKey;
}

void CReviewContentDlg::WaitForPage()
{
    m_deliveryTriesLeft = kDeliveryTries;
    if (m_hBrowser)
        SetTimer(GetSafeHwnd(), kDeliveryTimer, kDeliveryIntervalMs, nullptr);
}

void CReviewContentDlg::DeliverReviewerList()
{
    const CHTMLView* view = HtmlView();
    if (view && m_rowsKey == m_strReviewKey && !PageIsOutdated()) {
        // The function alone is not enough: it can exist before the table that it fills.
        if (view->IsDocumentComplete() && view->HasScriptFunction(kListFunction))
            view->CallJScript(kListFunction, {BuildListJson()});
        else if (--m_deliveryTriesLeft > 0)
            return;
    }
    KillTimer(GetSafeHwnd(), kDeliveryTimer);
}

void CReviewContentDlg::ConfirmEndReview()
{
    // Another review may be shown by the time the user has answered, and a reload meanwhile may have
    // taken this one away.
    const CString reviewKey = m_strReviewKey;
    if (AskToEndReview() && (!m_isListed || m_isListed(reviewKey)))
        SendHostCommand(kCmdEndReview, reviewKey);
}

bool CReviewContentDlg::AskToEndReview()
{
    CRemoveFileDlg question;
    question.m_nMode = RemoveFileMode::EndReview;
    return question.DoModal() == IDOK;
}

bool CReviewContentDlg::SavePageHtml(const CString& path)
{
    const CHTMLView* view = HtmlView();
    if (!view || PageIsOutdated())
        return false;
    const std::optional<CComVariant> answer = view->CallJScript(kHtmlFunction);
    const std::string html = answer ? ToUtf8(answer->Text().value_or(CString())) : std::string();

    CFile file;
    if (html.empty() || !file.Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS))
        return false;
    if (file.Write(kUtf8ByteOrderMark) && file.Write(html))
        return true;
    file.Close();
    DeleteFileW(path);
    return false;
}
