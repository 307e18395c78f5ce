#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

inline constexpr int kRuns = 5;
using Samples = std::array<double, kRuns>;

double Median(Samples samples);

class Stopwatch
{
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now() - m_start).count(); }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point m_start = Now();
};

// In bytes. It includes Wine's share of the process, and the emulator's where there is one.
struct ResidentMemory
{
    std::size_t now;
    std::size_t peak;
};

ResidentMemory ResidentMemoryOf(HANDLE process);

// One line of the printed table.
struct Row
{
    std::string name;
    double measured;
    double yardstick;
    const char* unit = "ms";
    // None for a line that is only for information.
    std::optional<double> bar;
    std::optional<std::size_t> peakBytes;
};

void PrintHeading();
void PrintRow(const Row& row);

// Throws unless the work that was measured came out right: a broken run must not pass for a fast one.
void Require(bool condition, const std::string& expectation);
