#pragma once

#include "detailpage/review_details.h"
#include "widgets/app_dialog.h"

#include <functional>
#include <memory>
#include <optional>

class CHTMLView;
class CJScriptFunc;

// The detail page of a review. Its owner fills in the details, then calls ShowPage.
class CReviewContentDlg : public CAppDialog, public ReviewDetails
{
public:
    CReviewContentDlg();
    ~CReviewContentDlg() override;

    // Loads the page anew, so that it asks for the details. The rows of another review are dropped.
    void ShowPage();
    // Hands m_reviewers, which must be the rows of m_strReviewKey, to the page as soon as it can take
    // them, and again whenever the page of that review has been loaded anew.
    void UpdateReviewerList();
    // Answers the page's request for its description.
    CString OnGetContent();

    // Asks the user, then has the host end the review that was shown, if the program still lists it.
    void ConfirmEndReview();
    // True when the user agrees to end a review. The question's loop dispatches messages, so the caller
    // has to find its review again afterwards.
    static bool AskToEndReview();

    // False, and no file is left, when the page gives no HTML, still shows the review before, or cannot
    // be written.
    bool SavePageHtml(const CString& path);

    bool PreTranslateMessage(MSG& message) override;

    // Whether the program still lists a review, given by the owner. Without it every review counts.
    std::function<bool(const CString& reviewKey)> m_isListed;

private:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CHTMLView* HtmlView() const;
    bool PageIsOutdated() const;
    void WaitForPage();
    void DeliverReviewerList();

    HWND m_hBrowser = nullptr;
    // Ours until the first display hands it to the browser.
    std::unique_ptr<CJScriptFunc> m_pScriptFunc;

    // The review that the rows belong to, and the one that the page was last told about.
    std::optional<CString> m_rowsKey;
    std::optional<CString> m_pageKey;
    int m_deliveryTriesLeft = 0;
};
