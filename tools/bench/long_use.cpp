/*
 * Looks for leaks by comparing one running program with itself. It plays a tenth of the rounds,
 * reads memory and object counts, plays the rest and reads again; the early figures are the
 * yardstick for the late ones. Before that it makes sure that the gauges respond to a leak at all.
 */
#include "bench/measures.h"
#include "bench/tour.h"
#include "bench/usage_probe/usage.h"
#include "driver/probe.h"
#include "framework/menu.h"

namespace {

constexpr int kRounds = 100;
// Ten rounds, so that what the program loads once and keeps is in both readings.
constexpr int kFirstRounds = kRounds / 10;
// An early figure of 20,000 KB allows a late one of 22,000 KB.
constexpr double kBar = 1.1;
constexpr double kKilobyte = 1024;

constexpr driver::Probe kUsageProbe{L"tools\\bench_probe\\usage_probe.dll", kUsageProbeHook, kUsageRequest};

// A figure that cannot grow would meet any bar.
void RequireWorkingGauges()
{
    constexpr std::size_t kBlockSize = 100'000;
    const Usage before = OwnUsage();
    // This block and the objects below are held until the end of the function, so they still exist
    // when the second reading is taken.
    const UniqueGlobal block{GlobalAlloc(GMEM_FIXED, kBlockSize)};
    const UniqueHandle event{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    const UniqueBrush brush{CreateSolidBrush(RGB(0, 0, 0))};
    const UniqueResource<HMENU, closers::Menu> menu{CreateMenu()};
    const Usage after = OwnUsage();
    // The heap may grow by more than the block because of its own bookkeeping. The other counts
    // must rise by exactly one, so nothing else may be created between the readings.
    Require(after.heapBytes >= before.heapBytes + kBlockSize
                && after.kernelHandles == before.kernelHandles + 1
                && after.gdiObjects == before.gdiObjects + 1
                && after.windowsAndMenus == before.windowsAndMenus + 1,
            "the counts of memory, handles and objects to show a leak");
}

struct Reading
{
    Usage usage;
    ResidentMemory memory;
};

// Continues with the tour and the program it is given and starts neither afresh, so what earlier
// calls left behind is in the figures.
Reading PlayAndRead(Tour& tour, const Program& program, int rounds)
{
    for (int round = 0; round < rounds; ++round)
        tour.PlayRound(program);
    return {driver::AskProbe<Usage>(kUsageProbe, program.Window().Handle()), program.Memory()};
}

} // namespace

void MeasureLongUse()
{
    RequireWorkingGauges();
    Tour tour;
    const Program program;
    const Reading early = PlayAndRead(tour, program, kFirstRounds);
    // The remaining 90 rounds, which bring the total to 100.
    const Reading late = PlayAndRead(tour, program, kRounds - kFirstRounds);
    program.Quit();

    PrintRow({"1,000 selections, 100 reloads : a tenth, resident", late.memory.now / kKilobyte,
              early.memory.now / kKilobyte, "KB", kBar, late.memory.peak});
    PrintRow(
        {"  heap in use", late.usage.heapBytes / kKilobyte, early.usage.heapBytes / kKilobyte, "KB", kBar});
    // Pointers to members let one loop print the three counts from both readings.
    for (const auto& [name, count] : {std::pair{"  kernel handles", &Usage::kernelHandles},
                                      {"  GDI objects", &Usage::gdiObjects},
                                      {"  windows and menus", &Usage::windowsAndMenus}})
        PrintRow({name, static_cast<double>(late.usage.*count), static_cast<double>(early.usage.*count), "",
                  kBar});
}
