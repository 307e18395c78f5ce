#pragma once

#include "framework/text.h"

#include <initializer_list>
#include <optional>
#include <variant>

using LangArgument = std::variant<int, CString>;
using LangArguments = std::initializer_list<LangArgument>;

// Fills a printf-style format. A translation may reorder the arguments by giving every conversion a
// marker with its argument's position: "%d%[2] total / %d%[1] new". Markers that do not name each
// position once give the empty text.
//
// Formats come from files, so each conversion is checked against its argument. There is no result when
// one has no argument, or one of another type.
std::optional<CString> LangFormatString(const CString& format, LangArguments arguments);
