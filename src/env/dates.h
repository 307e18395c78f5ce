#pragma once

#include "framework/text.h"

#include <windows.h>

// Deadlines and time stamps are local times written as YYYYMMDDhhmm or YYYYMMDDhhmmss. A field that is
// missing or no number counts as 0.

// An empty deadline never passes.
bool IsBeforeDeadline(const CString& deadline);
bool IsBeforeDeadline(const CString& deadline, const SYSTEMTIME& now);

// Date and time as the regional settings write them. Nothing is shown for a missing stamp.
CString FormatStamp(const CString& stamp);
