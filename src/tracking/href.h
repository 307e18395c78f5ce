#pragma once

#include "framework/text.h"

// The addresses in a web folder's listing.

// Where to fetch an entry of the folder at `folderUrl`, which ends in "/". Only the href's path counts,
// so a server cannot send the program, and the user's logon, to another one.
CString ResolveHref(const CString& folderUrl, const CString& href);

// The last element of an href's path, with all its escapes decoded.
CString HrefFileName(const CString& href);
