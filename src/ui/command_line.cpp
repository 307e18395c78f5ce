/*
 * Recognises the command line with which the host starts the program, and packs arguments into one
 * text and unpacks them again.
 */
#include "ui/command_line.h"

namespace {

constexpr wchar_t kKeyword[] = L"runoakmere";
constexpr wchar_t kBar = L'|';

} // namespace

bool HasHostArgumentCount(const CStringArray& arguments)
{
    // Positions count from 0, so these are 6 arguments, or 7 with the optional last one.
    return arguments.size() == ArgHostIsEditor + 1 || arguments.size() == ArgHideReviewActions + 1;
}

bool IsHostCommandLine(const CStringArray& arguments)
{
    // The count is tested first, which guarantees that the keyword's position exists.
    return HasHostArgumentCount(arguments) && arguments[ArgKeyword] == kKeyword;
}

CString JoinForwardedArguments(const CStringArray& arguments)
{
    CString text;
    for (const CString& argument : arguments)
        (text += argument) += kBar;
    return text;
}

CStringArray SplitForwardedArguments(std::wstring_view text)
{
    CStringArray arguments;
    if (text.starts_with(kBar))
        return arguments;
    // Only text closed by a bar becomes an argument: "a||b" gives "a" and an empty one, and drops
    // "b".
    for (auto bar = text.find(kBar); bar != text.npos; bar = text.find(kBar)) {
        arguments.emplace_back(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    return arguments;
}
