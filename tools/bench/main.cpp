// Takes one measure of the benchmark. The script `run` beside this file starts it once for each, so that
// none inherits the peak memory of another.

#include "bench/measures.h"
#include "bench/table.h"
#include "env/utf8.h"
#include "framework/application.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

constexpr char kUsage[] = R"(usage: bench heading | start | recount | list | memory
       bench feed FILE
       bench parse FILE YARDSTICK MICROSECONDS [YARDSTICK MICROSECONDS...])";

// Takes the words two by two, a name and then its time in microseconds. The pair `xmllint 250000`
// gives a yardstick of 250 ms. A time that is not a number makes std::stod throw, which ends the
// run through the handler in main.
std::vector<Yardstick> YardsticksIn(const CStringArray& words)
{
    constexpr double kMicrosecondsPerMillisecond = 1000;
    std::vector<Yardstick> yardsticks;
    // Adding to `at` rather than subtracting from the size keeps an empty list from wrapping
    // around. A last name without a time is left out: three words give one yardstick.
    for (std::size_t at = 0; at + 1 < words.size(); at += 2)
        yardsticks.push_back(
            {ToUtf8(words[at]), std::stod(words[at + 1].GetString()) / kMicrosecondsPerMillisecond});
    return yardsticks;
}

// The plain commands ignore further words, while `feed` wants exactly one file and `parse` at
// least one whole pair after its file.
void Run(const CStringArray& arguments)
{
    const std::map<CString, void (*)()> plainCommands{{L"heading", PrintHeading},
                                                      {L"start", MeasureStart},
                                                      {L"recount", MeasureRecount},
                                                      {L"list", MeasureList},
                                                      {L"memory", MeasureLongUse}};
    // Without a command this is empty, matches no branch and so ends in the usage text.
    const CString command = arguments.size() > 1 ? arguments[1] : CString();
    if (plainCommands.contains(command))
        plainCommands.at(command)();
    else if (command == L"feed" && arguments.size() == 3)
        WriteLargeFeed(arguments[2]);
    else if (command == L"parse" && arguments.size() >= 5)
        MeasureParsing(arguments[2], YardsticksIn({arguments.begin() + 3, arguments.end()}));
    else
        throw std::runtime_error(kUsage);
}

} // namespace

int main()
{
    // The table goes to a Linux terminal or file.
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        Run(AppArguments());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
