#pragma once

#include "framework/text.h"

// A free ".xml" path directly in the temporary folder, named after `fileName` as far as that is a
// plain file name. Empty when there is no temporary folder.
CString MakeTempDownloadPath(const CString& fileName);

// "base.xml", after deleting an older file of that name. Where that cannot be deleted, "base(1).xml"
// and so on in the same way.
CString MakeUniqueXmlPath(const CString& base);
