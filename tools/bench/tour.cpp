/*
 * Sets up five reviews that differ in where their comments come from and who began them, then
 * walks the program's tree over them. The constructor prepares the feeds and writes the first list
 * of reviews; after that PlayRound can be repeated on a running program. Each round looks up the
 * tree's nodes afresh, shows the lists and pages, and ends by rewriting the reviews and firing the
 * reload timer, which makes the looked-up nodes out of date.
 */
#include "bench/tour.h"

#include "driver/wait.h"
#include "res/resource.h"
#include "servers/review_servers.h"
#include "tracking/review_status.h"
#include "ui/main_window_timers.h"

#include <algorithm>

namespace {

constexpr int kReviewers = 2;
constexpr int kCommentsEach = 5;
constexpr wchar_t kUserFolder[] = L"Drafts";
constexpr wchar_t kWebFolder[] = L"bench";

// The recipients are parted by semicolons: for `a;b` the semicolon is at 1, and the one character
// to its left is `a`.
CString FirstRecipient(const SampleReview& review)
{
    return review.to.Left(review.to.Find(L';'));
}

// Works the tree as it stands between two reloads.
class Navigator
{
public:
    // The nodes are read once, here. A Navigator must therefore not be used after a reload, and
    // the program must outlive it.
    explicit Navigator(const Program& program)
        : m_program(program), m_window(program.Window()), m_nodes(m_window.NavigationTree().Nodes())
    {
    }

    void ShowList(const CString& label, int listId, const CStringArray& comments) const
    {
        Select(label);
        AwaitCommentsColumn(driver::List(m_window.Control(listId)), comments);
    }

    void ShowReview(const SampleReview& review) const
    {
        Select(review.reviewID);
        driver::Await("the reviewers of " + driver::Quoted(review.reviewID), [&] {
            const CString page = m_window.PageText();
            const auto shows = [&](const CString& text) { return page.Find(text.View()) >= 0; };
            // The comment count is asked for only where the type has a server; no such count would
            // ever come for the others.
            return shows(review.pathName) && shows(FirstRecipient(review))
                   && (!HasServer(review.type) || shows(CountText(kCommentsEach)));
        });
    }

    void ShowStartPage() const
    {
        Select(L"Reviews");
        // An empty page is proof only because the page shown before it had text.
        driver::Await("the start page", [&] { return m_window.PageText().IsEmpty(); });
    }

private:
    void Select(const CString& label) const
    {
        const auto node = std::ranges::find(m_nodes, label, &driver::TreeNode::label);
        Require(node != m_nodes.end(), "the tree node " + driver::Quoted(label));
        m_program.Select(*node);
    }

    const Program& m_program;
    const driver::OakmereWindow& m_window;
    std::vector<driver::TreeNode> m_nodes;
};

} // namespace

Tour::Tour()
    : m_filed(m_profile.SentReview(L"Outline", kReviewers)),
      m_sent(m_profile.SentReview(L"Budget", kReviewers)), m_web(m_profile.SentReview(L"Manual", kReviewers)),
      m_joined(m_profile.SentReview(L"Contract", kReviewers)),
      m_mail(m_profile.SentReview(L"Letter", kReviewers))
{
    m_filed.folder = kUserFolder;
    m_mail.type = ServerType::kEmailReview;
    // These two are reviews that somebody else began, so the sender is one of the recipients
    // instead of the user.
    for (SampleReview* review : {&m_joined, &m_mail}) {
        review->isInitiator = false;
        review->from = FirstRecipient(*review);
    }
    // The web review is left out because its feeds go to the web server below, and the e-mail
    // review because it has none.
    for (const SampleReview* review : {&m_filed, &m_sent, &m_joined})
        WriteFeeds(*review, kCommentsEach);

    const ReviewServers servers;
    servers.MakeWebFolder(kWebFolder);
    m_web.type = ServerType::kSharePoint;
    // Type and source are set before the feeds are made, since those are made from the review.
    m_web.commentSource = servers.HttpOrigin() + L"/" + kWebFolder;
    for (const SampleFeed& feed : FeedsOf(m_web, kCommentsEach))
        servers.PutWebFile(kWebFolder, FeedFileName(feed.email), FeedXml(m_web, feed));
    // Last, because it writes the reviews as they stand, with all the changes made above.
    WriteReviews();
}

void Tour::PlayRound(const Program& program)
{
    const Navigator navigator(program);
    // Two reviewers with five comments each make 10, the total that every review with feeds must
    // show.
    const CString total = CountText(kReviewers * kCommentsEach);
    const auto showLists = [&] {
        navigator.ShowList(kUserFolder, IDC_SENT_LIST, {total});
        navigator.ShowList(L"Sent", IDC_SENT_LIST, {total, total, total});
        // The empty cells belong to the e-mail review and its renamed copy, which have no comments
        // to count.
        navigator.ShowList(L"Joined", IDC_JOINED_LIST, {total, CString(), CString()});
    };
    // Once with the counts still to fetch, which the reload has dropped, and once with them at hand.
    showLists();
    // Two passes over three lists, three reviews and the start page make up the ten selections.
    showLists();
    for (const SampleReview* review : {&m_web, &m_joined, &m_mail})
        navigator.ShowReview(*review);
    navigator.ShowStartPage();

    // The new label in the tree is the proof of the reload.
    const CString label = WriteReviews();
    program.Window().FireTimer(TIMER_RELOAD);
    program.Window().NavigationTree().Node(label);
}

CString Tour::WriteReviews()
{
    // The constructor writes `Notice 1` and the first round `Notice 2`. As no label comes twice,
    // finding one in the tree cannot be due to an earlier write.
    const CString label = L"Notice " + std::to_wstring(++m_writes);
    SampleReview renamed = m_mail;
    renamed.reviewID = label;
    renamed.pathName = label + L".pdf";
    m_profile.WriteReviews({m_filed, m_sent, m_web, m_joined, m_mail, renamed});
    return label;
}
