#pragma once

#include "framework/handles.h"
#include "framework/text.h"

#include <optional>

// Both ways, the text is UTF-8 and a line is a list of fields with tabs between them.

void PrintLine(const CStringArray& fields);

// Starts a thread that reads the standard input for the rest of the process's life. The handle can be
// waited for, and stays valid as long; each successful wait stands for one call of TakeInputLine.
HANDLE StartReadingInput();
// Nothing at the end of the input.
std::optional<CString> TakeInputLine();
