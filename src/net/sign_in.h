#pragma once

#include "net/request_data.h"

// Lets WinHTTP answer a challenge of any server, not only one on the intranet, as the logged-on user.
bool AllowAutomaticLogon(const HttpRequestData& data);

// Gives the request what the user typed for its origin.
bool SetCachedCredentials(const HttpRequestData& data, DWORD target, DWORD scheme);

// The strongest of the WINHTTP_AUTH_SCHEME flags, or 0. Basic would send the password in the clear and
// is never chosen.
DWORD ChooseAuthScheme(DWORD offered);
