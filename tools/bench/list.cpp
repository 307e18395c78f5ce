#include "bench/bench_profile.h"
#include "bench/measures.h"
#include "bench/program.h"
#include "env/host_environment.h"
#include "tracking/review_info.h"

#include <algorithm>

namespace {

constexpr int kReviews = 200;
constexpr int kReviewers = 3;
constexpr int kCommentsEach = 10;
// The program reads the file once for a review's check and once for its recount.
constexpr int kReads = 2 * kReviews;
constexpr double kBar = 2;

// A program of its own each time, since a list does not check again what it has counted.
double TimeList(std::size_t& peak)
{
    const Program program;
    const driver::TreeNode sent = program.Window().NavigationTree().Node(L"Sent");

    const Stopwatch watch;
    program.Select(sent);
    AwaitCommentsColumn(program.Window().ReviewList(),
                        CStringArray(kReviews, CountText(kReviewers * kCommentsEach)));
    const double elapsed = watch.Milliseconds();

    for (const CStringArray& cells : program.Window().ReviewList().Rows())
        Require(cells.back() == CountText(kReviewers), "every row to count its reviewers");
    peak = std::max(peak, program.Memory().peak);
    program.Quit();
    return elapsed;
}

// From the file to the entries, with no lock, thread, window or registry involved.
double TimeBareReads()
{
    CReviewInfo reader;
    reader.SetDataFolder(GetCollabDataFolder());

    const Stopwatch watch;
    for (int read = 0; read < kReads; ++read)
        Require(reader.ReadCollabSyncData(), "the sync data to be read");
    const double elapsed = watch.Milliseconds();
    Require(reader.syncItems.SnapshotSyncItems().size() == kReviews, "an entry for every review");
    return elapsed;
}

} // namespace

void MeasureList()
{
    const BenchProfile profile;
    std::vector<SampleReview> reviews;
    for (int number = 1; number <= kReviews; ++number) {
        reviews.push_back(profile.SentReview(L"Report " + std::to_wstring(number), kReviewers));
        WriteFeeds(reviews.back(), kCommentsEach);
    }
    profile.WriteReviews(reviews);

    std::size_t peak = 0;
    Samples filling, reading;
    for (int run = 0; run < kRuns; ++run) {
        filling[run] = TimeList(peak);
        reading[run] = TimeBareReads();
    }
    PrintRow({.name = "list of 200 filled : 400 reads of the sync data",
              .measured = Median(filling),
              .yardstick = Median(reading),
              .bar = kBar,
              .peakBytes = peak});
}
