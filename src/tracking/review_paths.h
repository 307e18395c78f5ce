#pragma once

#include "framework/text.h"

// Turns "MacReview://server/share" into \\server\share. Any other text is answered as it is.
CString MacReviewToUnc(const CString& path);

// The name of a reviewer's feed: "ann@example.org" has "ann.at.example.org.xml".
CString ReviewerFileName(const CString& address);
// The way back. Empty for a name that does not end in ".xml".
CString AddressOfReviewerFile(const CString& fileName);

// True when a name that is put behind a folder names something directly in that folder.
bool IsPlainName(const CString& name);
