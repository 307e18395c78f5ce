/*
 * Walks through Oakmere's window as a user would, and compares each page with texts derived from
 * the stories. Every visit selects a page, polls its text with AwaitTexts until all that is wanted
 * has appeared, and may then take a picture. The first page that fails to show its texts ends the
 * tour with an exception.
 */
#include "demo/tour.h"

#include "browser_engine/engine_window.h"
#include "demo/stories.h"
#include "driver/input.h"
#include "driver/screen.h"
#include "driver/wait.h"
#include "driver/window.h"
#include "env/utf8.h"
#include "res/resource.h"

#include <algorithm>

using namespace driver;

namespace {

// Looks for each wanted text anywhere in what is read, so neither their order nor further text
// matters.
void AwaitTexts(const CString& page, const CStringArray& wanted, const std::function<CString()>& read)
{
    // Both outlive the wait, so that the error can quote the last text read and the first one
    // missing from it.
    CString shown;
    auto missing = wanted.end();
    const bool complete = WaitUntil([&] {
        shown = read();
        missing =
            std::ranges::find_if(wanted, [&](const CString& text) { return shown.Find(text.View()) < 0; });
        return missing == wanted.end();
    });
    if (!complete)
        throw Error(ToUtf8(page + L" should show\n" + *missing + L"\nbut shows\n" + shown));
}

// The last cell gets a tab too. It marks the end of a figure, so that "0 / 4" is not found in "0 /
// 42".
CString Row(const CStringArray& cells)
{
    CString row;
    for (const CString& cell : cells)
        row += cell + L"\t";
    return row;
}

CString Figures(int newCount, std::size_t count)
{
    return std::to_wstring(newCount) + L" / " + std::to_wstring(count);
}

// A list's row without its deadline, whose form is the locale's.
CString ListRowOf(const Story& story)
{
    // A review by email has no comment server, so its figures stay empty.
    if (story.server == Server::Email)
        return Row({story.document, L"", L""});

    // The annual report has 4 + 17 + 9 + 12 comments from four active reviewers, one of them new,
    // which gives "0 / 42" and "1 / 4".
    int comments = 0;
    for (const Reviewer& reviewer : story.Active())
        comments += reviewer.comments.value();
    return Row({story.document, Figures(0, comments), Figures(story.newReviewers, story.Active().size())});
}

CString ListText(const List& list)
{
    constexpr int kDeadlineColumn = 1;
    CString text;
    // A copy, because the deadline is cut out of it. What remains has the form of ListRowOf.
    for (CStringArray cells : list.Rows()) {
        if (cells.size() > kDeadlineColumn)
            cells.erase(cells.begin() + kDeadlineColumn);
        text += Row(cells) + L"\n";
    }
    return text;
}

CStringArray DetailsOf(const Story& story)
{
    CStringArray texts{
        CString(story.IsSent() ? L"Reviews > Sent > " : L"Reviews > Joined > ") + story.document,
        story.HasEnded() ? L"Status:\tReview has Ended" : L"Status:\tActive", L"View Comments"};
    // Everybody's address must appear, but only active reviewers have a row with figures.
    for (const Reviewer& reviewer : story.Everybody())
        texts.emplace_back(reviewer.person.email);
    for (const auto& [person, comments] : story.Active())
        texts.push_back(Row({person.email, person.name, person.title, Figures(0, comments.value())}));
    if (story.server == Server::DeadShare)
        texts.emplace_back(L"did not get a response from the server");
    return texts;
}

// True if no two neighbouring pixels differ, which means one colour throughout. No pixels at all
// count as blank too.
bool IsBlank(HWND window)
{
    const std::vector<COLORREF> pixels = SettledPixelsOf(window);
    return std::ranges::adjacent_find(pixels, std::not_equal_to()) == pixels.end();
}

// Keeps a reference to the window, which must outlive the tour.
class Tour
{
public:
    Tour(const OakmereWindow& window, const CString& folder) : m_window(window), m_folder(folder) {}

    // Has to be the first visit, as only this one clicks IDC_EXPAND_ALL.
    void VisitStartPage() const
    {
        Click(m_window.Control(IDC_EXPAND_ALL));
        m_window.Select(L"Reviews");
        AwaitTexts(L"The start page", {Row({L"Sent", L"Joined"})}, [this] {
            return Row({TextOf(m_window.Control(IDC_START_SENT_LINK)),
                        TextOf(m_window.Control(IDC_START_JOINED_LINK))});
        });
        Photograph(m_window.Control(IDC_START_PICTURE), L"start.png");
    }

    void VisitList(bool sent) const
    {
        const CString group = sent ? L"Sent" : L"Joined";
        CStringArray rows;
        for (const Story& story : Stories()) {
            if (story.IsSent() == sent)
                rows.push_back(ListRowOf(story));
        }

        m_window.Select(group);
        const List list(m_window.Control(sent ? IDC_SENT_LIST : IDC_JOINED_LIST));
        AwaitTexts(L"The list " + group, rows, [&] { return ListText(list); });
        // Gives sent.png or joined.png. MakeLower works on a copy, since `group` is const.
        Photograph(list.Handle(), CString(group).MakeLower() + L".png");
    }

    void VisitReview(const Story& story) const
    {
        m_window.Select(story.document);
        AwaitTexts(story.document, DetailsOf(story), [this] { return m_window.PageText(); });
        // The text has arrived by now, so the picture shows the loaded page.
        if (story.screenshot)
            Photograph(FindChild(m_window.Handle(), kEngineWindowClass), story.screenshot);
    }

private:
    // `subject` is the part of the window that must not be blank.
    void Photograph(HWND subject, const CString& name) const
    {
        // Over a node, the pointer would underline it and raise a tool tip.
        const RECT tree = ScreenRectOf(m_window.NavigationTree().Handle());
        // A rectangle's bottom lies just outside it, so this is the tree's last row of pixels.
        MoveMouse({CentreOf(tree).x, tree.bottom - 1});
        // Without a window manager, nothing else gives the title bar its active colour.
        Ask(m_window.Handle(), WM_NCACTIVATE, TRUE);
        Await("something to be drawn for " + Quoted(name), [&] { return !IsBlank(subject); });
        // Called for its wait alone: the subject has been drawn, but the rest of the window may
        // still be changing.
        SettledPixelsOf(m_window.Handle());
        SaveScreenshot(m_window.Handle(), m_folder + L"\\" + name);
    }

    const OakmereWindow& m_window;
    CString m_folder;
};

} // namespace

void TakeTour(const OakmereWindow& window, const CString& folder)
{
    const Tour tour(window, folder);
    tour.VisitStartPage();
    tour.VisitList(/*sent=*/true);
    tour.VisitList(/*sent=*/false);
    for (const Story& story : Stories())
        tour.VisitReview(story);
}
