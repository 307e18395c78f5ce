#pragma once

#include "framework/text.h"

// The form of a full path that is not limited to MAX_PATH. Doubled backslashes are made single, since
// Windows no longer does that for such a path.
CString ToLongPath(const CString& path);

// Creates every missing level. True when the path existed or its last level was created.
bool CreateDirectoryLevels(const CString& folder);

// The name and extension of a file; empty when its folder, name or extension exceeds 255 characters.
CString FileNameOf(const CString& path);

// The folder beside the host's program that holds the detail page's files, ending in a backslash.
CString HostPageFolder();
