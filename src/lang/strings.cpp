#include "lang/strings.h"

#include "framework/application.h"
#include "framework/core_text.h"
#include "lang/language.h"
#include "lang/lookup.h"

namespace {

CString LoadOwnString(unsigned id)
{
    // With no buffer size, Windows points at the resource itself, which has no terminator.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(AppInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? CString{std::wstring_view(text, length)} : CString{};
}

} // namespace

CQN_WideStr LangLoadString(LangSection section, unsigned id)
{
    const CString translation = LangLookup(LangDocument(), section, "Strings", LangKey(id)).text;
    return ToCoreText(translation.IsEmpty() ? LoadOwnString(id) : translation);
}

CString LoadLangString(unsigned id)
{
    return ToText(LangLoadString(kLangSection, id));
}

CString FormatLangStringWith(unsigned id, LangArguments arguments)
{
    if (const std::optional<CString> translated = LangFormatString(LoadLangString(id), arguments))
        return *translated;
    return LangFormatString(LoadOwnString(id), arguments).value_or(CString{});
}
