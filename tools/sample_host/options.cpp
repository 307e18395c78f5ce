/*
 * Turns the command line into HostOptions by means of two tables, one for switches and one for
 * options that take a value. Each maps a name to the member it sets, so a new option needs a table
 * entry and a line in the usage text.
 */
#include "sample_host/options.h"

#include <map>
#include <stdexcept>

// Printed for --help and also thrown as the error text for a bad command line.
const char kUsage[] = R"(usage: sample_host [OPTION...]
  --viewer         be the viewing edition, not the editing one
  --hide-actions   have Oakmere hide the review actions
  --email ADDRESS  set the user's address
  --select KEY     the review id or group to select
  --program PATH   the Oakmere.exe to start; by default the one in the folder above
  --share FOLDER   a network folder for the shared examples of a fresh profile
  --no-start       start nothing until told to; implies --stay
  --stay           end with the standard input, not with Oakmere

Lines on the standard input:
  hold             keep the next command waiting
  release          carry out and answer the waiting command
  fail             answer the waiting command, or else the next one, as failed
  start [KEY]      start Oakmere once more
  quit             end, and leave Oakmere to notice)";

HostOptions ParseOptions(const CStringArray& arguments)
{
    HostOptions options;
    // The pointers lead into the local options, so both tables are good only within this call.
    const std::map<CString, bool*> switches{{L"--help", &options.help},
                                            {L"--viewer", &options.viewer},
                                            {L"--hide-actions", &options.hideReviewActions},
                                            {L"--no-start", &options.noStart},
                                            {L"--stay", &options.stay}};
    const std::map<CString, CString*> values{{L"--email", &options.userEmail},
                                             {L"--select", &options.selectKey},
                                             {L"--program", &options.program},
                                             {L"--share", &options.share}};

    for (std::size_t position = 1; position < arguments.size(); ++position) {
        // Refers to the argument itself, so it still means the name after position has moved on to
        // the value.
        const CString& name = arguments[position];
        if (switches.contains(name))
            *switches.at(name) = true;
        else if (values.contains(name) && ++position < arguments.size())
            *values.at(name) = arguments[position];
        else
            throw std::runtime_error(kUsage);
    }
    // With nothing started, no program's end can stop the host. Staying lets the end of the input
    // do it.
    options.stay = options.stay || options.noStart;
    return options;
}
