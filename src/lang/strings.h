#pragma once

#include "core/wide_str.h"
#include "framework/text.h"
#include "lang/format.h"
#include "lang/section.h"

// All of these may be called on any thread.

// The language file's text, else the program's own, else the empty text.
CQN_WideStr LangLoadString(LangSection section, unsigned id);

// The same from this program's section.
CString LoadLangString(unsigned id);

CString FormatLangStringWith(unsigned id, LangArguments arguments);

// Loads a format and fills it with int and CString arguments. Use it for every loaded format: where a
// translation's conversions do not fit the arguments, it takes the program's own text.
template <typename... Arguments>
CString FormatLangString(unsigned id, const Arguments&... arguments)
{
    return FormatLangStringWith(id, {LangArgument{arguments}...});
}
