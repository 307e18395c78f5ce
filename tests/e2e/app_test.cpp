#include "e2e/app_test.h"

#include "driver/window.h"
#include "sample_host/data/sample_profile.h"

namespace {

constexpr wchar_t kOtherEmail[] = L"bob@example.com";

SampleReview EmailReview(const CString& name, const CString& from, const CString& to)
{
    return {.reviewID = name,
            .pathName = CString(L"C:\\Documents\\") + name + L".pdf",
            .sentDate = SampleStamp(),
            .from = from,
            .to = to,
            .isInitiator = from == kUserEmail};
}

} // namespace

SampleReview SentReview(const CString& name)
{
    return EmailReview(name, kUserEmail, kOtherEmail);
}

SampleReview JoinedReview(const CString& name)
{
    return EmailReview(name, kOtherEmail, kUserEmail);
}

SampleReview OnServer(SampleReview review, const CString& reviewFolder, const CString& serverType)
{
    review.type = serverType;
    review.commentServer = reviewFolder;
    review.commentSource = reviewFolder;
    review.deadDate = SampleStamp(std::chrono::weeks(1));
    return review;
}

SampleReview FiledIn(const CString& folder, SampleReview review)
{
    review.folder = folder;
    return review;
}

CString StoredFoldersKey(bool sent)
{
    return CString(L"plugins\\SharedReview\\Collab\\cWorkflowFolders\\")
           + (sent ? L"fSentReviews" : L"fJoinedReviews");
}

RunningApp::RunningApp(std::unique_ptr<SampleHost> host)
    : OakmereWindow(host->ProgramId()), m_host(std::move(host))
{
}

RunningApp::~RunningApp()
{
    // It could keep the window from closing, and the test would sit out the whole deadline.
    if (driver::FindTopWindow(Process(), driver::kDialogClass)) {
        ADD_FAILURE() << "The program still shows a dialog";
        return;
    }
    Close();
    EXPECT_THAT(m_host->WaitForProgramExit(), testing::Optional(0u)) << "The program crashed or did not end";
}

void AppTest::WriteProfile(const std::vector<SampleReview>& reviews, bool editor)
{
    const SampleProfile profile(editor);
    profile.SetUserEmail(kUserEmail);
    profile.WriteReviews(reviews);
}

RunningApp& AppTest::Start(const std::vector<SampleReview>& reviews, const SampleHostOptions& options)
{
    WriteProfile(reviews, options.editor);
    return m_apps.emplace_back(std::make_unique<SampleHost>(options));
}
