/*
 * Times the program from its launch until its tree can be counted, with many reviews and with
 * none, and prints the ratio of the medians. Each timing writes its own set of reviews first,
 * since the program has to find them when it starts, and ends by quitting the program before the
 * next begins.
 */
#include "bench/bench_profile.h"
#include "bench/measures.h"
#include "bench/program.h"
#include "driver/window.h"

#include <algorithm>

namespace {

constexpr int kReviews = 500;
constexpr int kRootAndGroups = 3;
constexpr double kBar = 2;

} // namespace

void MeasureStart()
{
    const BenchProfile profile;
    std::vector<SampleReview> many;
    for (int number = 1; number <= kReviews; ++number)
        many.push_back(profile.SentReview(L"Report " + std::to_wstring(number), /*reviewers=*/3));

    std::size_t peak = 0;
    const auto timeStart = [&](const std::vector<SampleReview>& reviews) {
        profile.WriteReviews(reviews);
        const Stopwatch watch;
        const Program program;
        const LRESULT nodes = driver::Ask(program.Window().NavigationTree().Handle(), TVM_GETCOUNT);
        const double elapsed = watch.Milliseconds();

        // Checked after the watch is read. The 500 reviews must give 503 nodes, and none must give
        // 3.
        Require(nodes == kRootAndGroups + std::ssize(reviews), "a node for every review");
        // Read while the program still runs; the highest figure of all ten starts is kept.
        peak = std::max(peak, program.Memory().peak);
        program.Quit();
        return elapsed;
    };

    Samples withMany, withNone;
    for (int run = 0; run < kRuns; ++run) {
        withMany[run] = timeStart(many);
        withNone[run] = timeStart({});
    }
    PrintRow({.name = "start to a filled tree, 500 reviews : none",
              .measured = Median(withMany),
              .yardstick = Median(withNone),
              .bar = kBar,
              .peakBytes = peak});
}
