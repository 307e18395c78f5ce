#pragma once

#include "framework/text.h"

// The names of the user's folders, which the program shares with the host in the registry. Each group
// of the tree has its own; `sent` tells which. Failures are silent.

// Each name once, whatever its case. A value that is no name is passed over.
CStringArray ReadFoldersFromRegistry(bool sent);
void AddFolderToRegistry(const CString& name, bool sent);
void RemoveFolderFromRegistry(const CString& name, bool sent);

// Case does not tell two folders apart, but it does count for their order. Nor do blanks at either end:
// the host's sync data loses them, so a name is stored as typed but met again without them.
bool FolderNamesEqual(const CString& left, const CString& right);
bool FolderNameLess(const CString& left, const CString& right);
CStringArray::const_iterator FindFolderName(const CStringArray& names, const CString& name);
bool HasFolderName(const CStringArray& names, const CString& name);
