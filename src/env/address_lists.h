#pragma once

#include "framework/text.h"

// Lists of e-mail addresses joined by semicolons. The pieces are neither trimmed nor folded in case.

// Replaces the content of `pieces` with the pieces that are not empty.
void SplitList(const CString& list, CStringArray& pieces);

// `first`, followed by those pieces of `second` that are not in `first`.
CString MergeLists(const CString& first, const CString& second);
