/*
 * Writes a large feed to a file and, in a separate run, times the loading of such a file. The two
 * share only the path, so the feed must have been written before it is parsed. The median of the
 * timings is then set against each yardstick that the caller brings.
 */
#include "bench/bench_profile.h"
#include "bench/measures.h"
#include "bench/table.h"
#include "framework/file.h"
#include "tracking/xml_file.h"

namespace {

constexpr int kComments = 73'000;
constexpr std::size_t kLeastBytes = 6'000'000;
constexpr double kBar = 4;

// Reading the file and freeing the tree are timed too, as they are for xmllint.
double TimeParsing(const CString& path)
{
    const Stopwatch watch;
    XmlTree root = LoadXmlFile(path);
    Require(root && root->FindChild({}, "item", kComments - 1), "every comment in the parsed feed");
    // Freed before the watch is read; left to the end of the function, it would fall outside the
    // figure.
    root.reset();
    return watch.Milliseconds();
}

} // namespace

void WriteLargeFeed(const CString& path)
{
    const std::string xml = FeedXml({}, {.email = kUser, .displayName = L"Pat Doe", .comments = kComments});
    Require(xml.size() >= kLeastBytes, "a feed of 6 MB");
    CFile file;
    Require(file.Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS) && file.Write(xml), "the feed to be written");
}

void MeasureParsing(const CString& path, const std::vector<Yardstick>& yardsticks)
{
    Samples times;
    for (double& time : times)
        time = TimeParsing(path);

    for (const Yardstick& yardstick : yardsticks) {
        Row row{"parsing a 6 MB feed : " + yardstick.name, Median(times), yardstick.milliseconds};
        // Compared by address, so that a second yardstick of the same name gets no bar.
        if (&yardstick == &yardsticks.front()) {
            row.bar = kBar;
            row.peakBytes = ResidentMemoryOf(GetCurrentProcess()).peak;
        }
        PrintRow(row);
    }
}
