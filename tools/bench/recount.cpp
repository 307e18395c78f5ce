#include "tracking/recount.h"
#include "bench/bench_profile.h"
#include "bench/measures.h"
#include "bench/table.h"
#include "tracking/status_list.h"

namespace {

// Few, so that what is done once for each feed does not hide what is done for each comment.
constexpr int kReviewers = 2;
constexpr int kManyComments = 20'000;
constexpr int kFewComments = 2'000;
constexpr double kBar = 12;

SampleReview ReviewWith(const BenchProfile& profile, int comments)
{
    const SampleReview review = profile.SentReview(std::to_wstring(comments), kReviewers);
    WriteFeeds(review, comments / kReviewers);
    return review;
}

double TimeRecount(const SampleReview& review, int comments)
{
    const Stopwatch watch;
    const ReviewStatusRecord record = GetReviewStatus(review.reviewID, /*recount=*/true);
    const double elapsed = watch.Milliseconds();
    Require(record.totalComments == comments && record.activeReviewers == kReviewers,
            "every comment and reviewer to be counted");
    return elapsed;
}

} // namespace

// Taken in this process. Through the window, the fixed cost of showing a page would flatter the ratio.
void MeasureRecount()
{
    const BenchProfile profile;
    const SampleReview large = ReviewWith(profile, kManyComments);
    const SampleReview small = ReviewWith(profile, kFewComments);
    profile.WriteReviews({large, small});
    ReloadReviewStatusList();

    Samples ofMany, ofFew;
    for (int run = 0; run < kRuns; ++run) {
        ofMany[run] = TimeRecount(large, kManyComments);
        ofFew[run] = TimeRecount(small, kFewComments);
    }
    PrintRow({.name = "recount, 20,000 comments : 2,000",
              .measured = Median(ofMany),
              .yardstick = Median(ofFew),
              .bar = kBar,
              .peakBytes = ResidentMemoryOf(GetCurrentProcess()).peak});
}
