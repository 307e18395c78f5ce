#pragma once

#include "framework/text.h"

// The positions in the command line with which the host starts the program.
enum CommandLineArgument
{
    ArgProgramPath,
    ArgKeyword,
    ArgHostExePath,
    ArgSelectKey,
    ArgHostPid,
    ArgHostIsEditor,
    ArgHideReviewActions, // the only one that may be missing
};

bool HasHostArgumentCount(const CStringArray& arguments);
// The right count, and the keyword in its place.
bool IsHostCommandLine(const CStringArray& arguments);

// A second start hands its arguments to the running program as one text, with a bar after each.
CString JoinForwardedArguments(const CStringArray& arguments);
CStringArray SplitForwardedArguments(std::wstring_view text);
