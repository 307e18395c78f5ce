#pragma once

#include "framework/text.h"

// Removes the decimal ids of the processes that run no more, and answers whether there were any. Removes
// none when Windows cannot tell at the moment.
bool DropEndedProcesses(CStringArray& processIds);
