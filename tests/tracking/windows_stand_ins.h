#pragma once

#include <windows.h>

// Two answers of Windows that a test cannot bring about. They are replaced in the test program's
// imports, so the code under test stays as it ships.

// What InternetGetConnectedState answers, whatever network the machine has.
void SetComputerOnline(bool online);

// What the user's sign-in comes to when a share is connected with CONNECT_INTERACTIVE, a flag that Wine
// refuses. It counts only where the share's provider has no objection of its own.
void SetShareSignInResult(DWORD result);
