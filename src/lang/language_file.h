#pragma once

#include "core/xml_node.h"
#include "framework/text.h"
#include "lang/language_id.h"

// These two are empty for an id that stands for no file.
CString LangFileNameForId(LangId id);
// Below the program's own folder. Also empty when the path would be longer than Windows allows.
CString LangBuildFilePath(LangId id);

// The file's name tells whether it is enciphered. Null when it cannot be read or parsed, and for the
// editing edition also when an enciphered file declares another language than its name does.
XmlTree LangLoadDocument(const CString& path, LangHostType host);
