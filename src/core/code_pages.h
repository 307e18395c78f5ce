#pragma once

#include "core/narrow_str.h"
#include "core/wide_str.h"

// Converts between UTF-16 and one code page. An empty result is the only sign of failure.
struct CQN_CodePageMap
{
    CQN_WideStr (*toWide)(const CQN_NarrowStr& text);
    CQN_NarrowStr (*toNarrow)(const CQN_WideStr& text);
    // Zero in the map of the system's ANSI code page.
    int codePage;
};

// The map of the system's ANSI code page for 0, else of one of Windows' fourteen ANSI code pages; null
// for any other number.
const CQN_CodePageMap* QN_GetCharMap(int codePage);
