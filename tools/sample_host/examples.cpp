/*
 * Builds the starting reviews of a profile, some sent by the user and some received. Shared ones
 * also get feeds, in the profile and on the share, before the list of reviews is saved.
 */
#include "sample_host/examples.h"

namespace {

using std::chrono::days;

constexpr wchar_t kAnn[] = L"ann@example.com";
constexpr wchar_t kBen[] = L"ben@example.com";

// A sent review goes from the user to Ann and Ben, a received one from Ann to the user and Ben.
// The deadline stays empty unless SharedExample sets it.
SampleReview Example(const CString& name, const CString& user, bool sent)
{
    return {.reviewID = name,
            .pathName = L"C:\\Documents\\" + name + L".pdf",
            .sentDate = SampleStamp(-days(3)),
            .from = sent ? user : CString(kAnn),
            .to = (sent ? CString(kAnn) : user) + L";" + kBen,
            .isInitiator = sent};
}

SampleReview SharedExample(const SampleProfile& profile, SampleReview review, const CString& user,
                           const CString& share)
{
    review.type = L"NetworkFolder";
    review.commentServer = share;
    review.commentSource = share + L"\\" + review.reviewID;
    review.deadDate = SampleStamp(days(4));

    const SampleFeed own{user, L"Pat Lane", L"Editor", SampleStamp(), 2};
    profile.WriteLocalFeed(review, own);
    WriteFeed(review.commentSource, review, own);
    WriteFeed(review.commentSource, review, {kAnn, L"Ann Reed", L"Engineer", SampleStamp(-days(1)), 5});
    return review;
}

} // namespace

void WriteExamples(const SampleProfile& profile, const CString& user, const CString& share)
{
    std::vector reviews{Example(L"Newsletter", user, true), Example(L"Minutes", user, false)};
    if (!share.IsEmpty()) {
        reviews.push_back(SharedExample(profile, Example(L"Budget", user, true), user, share));
        reviews.push_back(SharedExample(profile, Example(L"Roadmap", user, false), user, share));
    }
    // Comes last, so a share that cannot be written to leaves no sync-data file, and the next run
    // starts over.
    profile.WriteReviews(reviews);
}
