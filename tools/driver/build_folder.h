#pragma once

#include "framework/text.h"

// A path in the build folder, such as BuildPath(L"Oakmere.exe") or BuildPath(L"tools\\sample_host.exe"),
// for a program that lies in its tests\ or tools\.
CString BuildPath(const CString& relative);
