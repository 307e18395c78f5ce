/*
 * Applies one command to the stored reviews. CarryOut reads the whole list, lets ChangeReviews
 * pick a helper that alters it in memory, and writes the whole list back. The helpers report
 * trouble by throwing, which skips the write, so a failed command leaves the file as it was.
 * Commands that change no review return before the write.
 */
#include "sample_host/commands.h"

#include "env/address_lists.h"
#include "framework/file.h"
#include "hostlink/host_protocol.h"
#include "sample_host/console.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <stdexcept>

namespace {

using Reviews = std::vector<SampleReview>;

constexpr std::chrono::weeks kReviewPeriod{1};

// Throws instead of returning the end, so callers may dereference the result at once. An erase or
// push_back on the list makes the iterator unusable.
Reviews::iterator FindReview(Reviews& reviews, const CString& id)
{
    const auto review = std::ranges::find(reviews, id, &SampleReview::reviewID);
    if (review == reviews.end())
        throw std::runtime_error("There is no such review.");
    return review;
}

// Each id is looked up afresh, since an erase moves the later reviews. An id that is listed twice
// throws the second time, because its review has gone by then.
void RemoveAll(Reviews& reviews, const CString& ids)
{
    for (const auto id : std::views::split(ids.View(), kReviewIdSeparator))
        reviews.erase(FindReview(reviews, std::wstring(id.begin(), id.end())));
}

// Moves the deadline to the first whole number of weeks from now that is later than the old one.
// With 10 days left, 7 days is too early, so it becomes 14. The farthest stamp tried is 52 weeks
// ahead.
void PostponeDeadline(SampleReview& review)
{
    // The stamps have a fixed width, so their order is that of the times.
    const CString old = review.deadDate;
    for (auto ahead = kReviewPeriod; review.deadDate <= old && ahead < std::chrono::years(1);
         ahead += kReviewPeriod)
        review.deadDate = SampleStamp(ahead);
    review.workstate = kWorkstateActive;
}

void AddReviewer(SampleReview& review)
{
    CStringArray added;
    SplitList(review.addedTo, added);
    review.addedTo =
        MergeLists(review.addedTo, L"added" + std::to_wstring(added.size() + 1) + L"@example.com");
}

// The new review shares the document, and the folder with its comments, with the old one.
void StartAgain(Reviews& reviews, const CString& id)
{
    // A copy, because the push_back below may move the list's elements.
    SampleReview review = *FindReview(reviews, id);
    // The copy starts with an id that is taken, so it always gets a new one: "Minutes" gives
    // "Minutes-2", or "Minutes-3" if that exists too.
    for (int round = 2; std::ranges::count(reviews, review.reviewID, &SampleReview::reviewID) > 0; ++round)
        review.reviewID = id + L"-" + std::to_wstring(round);
    // Without an index, SyncDataXml numbers the review after the others; keeping it would give two
    // reviews the same number.
    review.index.reset();
    review.folder.Empty();
    review.sentDate = SampleStamp();
    review.deadDate = SampleStamp(kReviewPeriod);
    review.workstate = kWorkstateActive;
    reviews.push_back(review);
}

void ChangeReviews(const HostCommand& command, Reviews& reviews)
{
    const auto& [word, id, folder] = command;
    if (word == kCmdRemoveFile)
        reviews.erase(FindReview(reviews, id));
    else if (word == kCmdRemoveMoreFile)
        RemoveAll(reviews, id);
    else if (word == kCmdCreateFolder)
        FindReview(reviews, id)->folder = folder;
    else if (word == kCmdChangeDeadline)
        PostponeDeadline(*FindReview(reviews, id));
    else if (word == kCmdEndReview)
        FindReview(reviews, id)->deadDate = SampleStamp();
    else if (word == kCmdAddReviewers)
        AddReviewer(*FindReview(reviews, id));
    else if (word == kCmdStartNewReview)
        StartAgain(reviews, id);
    else
        throw std::runtime_error("There is no such command.");
}

std::string ReadHandedFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        throw std::runtime_error("A file that the command names cannot be read.");
    return file.ReadAll();
}

void ReadSavedPage(const CString& pointerFile)
{
    const std::string units = ReadHandedFile(pointerFile);
    // The file holds the path as raw wide characters, so 40 bytes make 20 of them. An odd last
    // byte is dropped.
    std::wstring path(units.size() / sizeof(wchar_t), L'\0');
    std::memcpy(path.data(), units.data(), path.size() * sizeof(wchar_t));
    PrintLine({L"page", path, std::to_wstring(ReadHandedFile(path).size())});
}

} // namespace

void CarryOut(const HostCommand& command, const SampleProfile& profile)
{
    if (command.word == kCmdViewComments)
        return;
    if (command.word == kCmdCreatePdf)
        return ReadSavedPage(command.argument);

    // Read anew each time, since whoever set the scene may have changed it.
    Reviews reviews = profile.ReadReviews();
    if (command.word == kCmdEmailAllReviewers || command.word == kCmdEmailInitiator) {
        // Called only for its exception, so that an unknown id makes the command fail.
        FindReview(reviews, command.argument);
        return;
    }
    ChangeReviews(command, reviews);
    profile.WriteReviews(reviews);
}
