/*
 * Holds what the measures share: the median of their samples, the memory figures of a process, the
 * printed table and the check that throws. Heading and rows go through the same cell printer, so
 * that their columns line up.
 */
#include "bench/table.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double kMegabyte = 1024 * 1024;

std::string Number(double value, int decimals, const std::string& unit = {})
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return unit.empty() ? text : text + (' ' + unit);
}

void PrintCells(const std::array<std::string, 7>& cells)
{
    std::printf("%-52s %10s %10s %6s %4s %-7s %7s\n", cells[0].c_str(), cells[1].c_str(), cells[2].c_str(),
                cells[3].c_str(), cells[4].c_str(), cells[5].c_str(), cells[6].c_str());
}

} // namespace

double Median(Samples samples)
{
    // The samples came by value, so the caller's order stays as it was. Of five, the one at index
    // 2 is taken.
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

ResidentMemory ResidentMemoryOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters{};
    Require(GetProcessMemoryInfo(process, &counters, sizeof counters) && counters.WorkingSetSize > 0,
            "a figure for the memory of a process");
    return {counters.WorkingSetSize, counters.PeakWorkingSetSize};
}

void PrintHeading()
{
    PrintCells({"measure", "measured", "against", "ratio", "bar", "", "peak"});
}

void PrintRow(const Row& row)
{
    // The verdict uses the unrounded ratio: 2.004 against a bar of 2 prints as 2.00 and is still
    // MISSED. A ratio equal to the bar is met.
    const double ratio = row.measured / row.yardstick;
    const char* verdict = !row.bar ? "" : ratio <= *row.bar ? "met" : "MISSED";
    PrintCells({row.name, Number(row.measured, 0, row.unit), Number(row.yardstick, 0, row.unit),
                Number(ratio, 2), row.bar ? Number(*row.bar, 1) : "", verdict,
                row.peakBytes ? Number(*row.peakBytes / kMegabyte, 0, "MB") : ""});
}

void Require(bool condition, const std::string& expectation)
{
    if (!condition)
        throw std::runtime_error("Expected " + expectation);
}
