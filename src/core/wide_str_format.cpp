// The format may come from a language file, so the C run time never sees it. It is given one conversion
// at a time, rebuilt from what was understood here, and so can neither meet a "%n" nor disagree about
// the arguments.

#include "core/wide_str.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <variant>

namespace {

// ReadNumber caps digits at one more than this, so a larger number is still seen as too large.
constexpr int kLargestField = 131072;
// C's printf takes a negative precision as none given, so Print can pass this on through "*".
constexpr int kNoPrecision = -1;
constexpr CQN_WideView kFlags = L" +-0#";
// Sign, radix mark and digits, apart from those that the precision adds.
constexpr int kLongestInteger = 32;
// The largest double has 309 digits before the point, so "%f" with a sign, the point and six
// decimals takes 317 units.
constexpr int kLongestDouble = 330;

enum class ArgumentSize
{
    Default,
    Short,
    Long,
    Int64,
};

// A run of plain text, or one conversion with its argument.
struct Piece
{
    CQN_WideView literal;
    const wchar_t* error = nullptr;

    CQN_WideView flags;
    int width = 0;
    int precision = kNoPrecision;
    CQN_WideView sizePrefix;
    wchar_t type = 0;
    std::variant<int, long long, double, const void*> argument;

    // No less than the number of units that the piece gives.
    std::uint64_t bound = 0;
};

Piece Literal(CQN_WideView text)
{
    return {.literal = text, .bound = text.size()};
}

class FormatReader
{
public:
    FormatReader(const wchar_t* format, va_list arguments) : m_rest(QN_ViewOf(format))
    {
        // Formatted reads the arguments twice, and each reader needs a list of its own that starts
        // at the first one.
        va_copy(m_arguments, arguments);
    }
    FormatReader(const FormatReader&) = delete;
    FormatReader& operator=(const FormatReader&) = delete;
    ~FormatReader() { va_end(m_arguments); }

    bool AtEnd() const { return m_rest.empty(); }
    Piece Next();

private:
    CQN_WideView Take(std::size_t count);
    bool Accept(CQN_WideView text);
    int ReadNumber();
    ArgumentSize ReadSize();
    void ReadArgument(Piece& piece, ArgumentSize size);
    std::size_t ReadString(Piece& piece, bool wide);

    CQN_WideView m_rest;
    va_list m_arguments;
};

// Reads the parts in printf's order, which is also the order in which each "*" and then the value
// take their arguments.
Piece FormatReader::Next()
{
    if (!Accept(L"%"))
        return Literal(Take(m_rest.find(L'%')));

    Piece piece{.flags = Take(m_rest.find_first_not_of(kFlags))};
    piece.width = ReadNumber();
    if (piece.width < 0 || piece.width > kLargestField)
        return {.error = L"Bad width"};
    if (Accept(L".")) {
        piece.precision = ReadNumber();
        if (piece.precision < 0 || piece.precision > kLargestField)
            return {.error = L"Bad precision"};
    }

    const ArgumentSize size = ReadSize();
    // Empty when the format ends inside a conversion; the search below then finds nothing, and
    // front() is not reached.
    const CQN_WideView type = Take(1);
    // A second "%" stands for itself, and so does any other character that is no type.
    if (type.find_first_of(L"cCsSdiouxXeEfgGaApn") == CQN_WideView::npos)
        return Literal(type);
    piece.type = type.front();
    ReadArgument(piece, size);
    // The pointer for "%n" has been taken from the list by now, so later conversions still get
    // their own arguments.
    return piece.type == L'n' ? Literal({}) : piece;
}

CQN_WideView FormatReader::Take(std::size_t count)
{
    const CQN_WideView taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

bool FormatReader::Accept(CQN_WideView text)
{
    return m_rest.starts_with(text) && !Take(text.size()).empty();
}

int FormatReader::ReadNumber()
{
    if (Accept(L"*"))
        return va_arg(m_arguments, int);
    int number = 0;
    // The cap is applied at each digit, so the product stays near 1.3 million and cannot overflow
    // an int, however many digits follow.
    for (const wchar_t digit : Take(m_rest.find_first_not_of(L"0123456789")))
        number = std::min(number * 10 + (digit - L'0'), kLargestField + 1);
    return number;
}

ArgumentSize FormatReader::ReadSize()
{
    // "ll" must be tried before "l", or its second letter would be read as the type.
    if (Accept(L"I64") || Accept(L"ll"))
        return ArgumentSize::Int64;
    if (Accept(L"h"))
        return ArgumentSize::Short;
    if (Accept(L"l"))
        return ArgumentSize::Long;
    if (m_rest.substr(0, 1).find_first_of(L"FLN") == 0)
        Take(1);
    return ArgumentSize::Default;
}

void FormatReader::ReadArgument(Piece& piece, ArgumentSize size)
{
    const auto isOneOf = [&](CQN_WideView types) { return types.find(piece.type) != CQN_WideView::npos; };
    std::size_t length = kLongestInteger + std::max(piece.precision, 0);

    if (isOneOf(L"cCsS")) {
        // Plain "%s" and "%c" are wide, "%S" and "%C" are not; "h" and "l" override both, so "%hs"
        // takes bytes.
        const bool wide = size == ArgumentSize::Long || (size != ArgumentSize::Short && isOneOf(L"cs"));
        piece.sizePrefix = wide ? L"l" : L"h";
        if (isOneOf(L"sS"))
            length = ReadString(piece, wide);
        else
            piece.argument = va_arg(m_arguments, int);
    } else if (isOneOf(L"eEfgGaA")) {
        piece.argument = va_arg(m_arguments, double);
        length += kLongestDouble;
    } else if (isOneOf(L"pn")) {
        piece.argument = va_arg(m_arguments, const void*);
    } else if (size == ArgumentSize::Int64) {
        piece.sizePrefix = L"I64";
        piece.argument = va_arg(m_arguments, long long);
    } else {
        // "l" is dropped here because a long has 32 bits on Windows, the same as an int.
        piece.sizePrefix = size == ArgumentSize::Short ? L"h" : L"";
        piece.argument = va_arg(m_arguments, int);
    }
    // "%10s" with a text of three units gets 10, and "%.5d" gets 32 + 5 = 37.
    piece.bound = std::max<std::size_t>(length, piece.width);
}

// Answers the length. A text need not have a terminator within the precision.
std::size_t FormatReader::ReadString(Piece& piece, bool wide)
{
    const void* text = va_arg(m_arguments, const void*);
    piece.argument = text;
    if (!text)
        return std::size("(null)");
    const std::size_t limit = piece.precision == kNoPrecision ? INT_MAX : piece.precision;
    return wide ? wcsnlen(static_cast<const wchar_t*>(text), limit)
                : strnlen(static_cast<const char*>(text), limit);
}

// Answers the end of what was written, which is no more than the piece's bound.
wchar_t* Print(const Piece& piece, wchar_t* out)
{
    if (!piece.type)
        return std::ranges::copy(piece.literal, out).out;

    wchar_t directive[std::size(L"% +-0#*.*I64d")] = L"%";
    const auto isSet = [&](wchar_t flag) { return piece.flags.find(flag) != CQN_WideView::npos; };
    // Copying from kFlags and not from the piece gives each flag once at most, so a format such as
    // "%-----d" cannot outgrow the directive.
    wchar_t* end = std::ranges::copy_if(kFlags, directive + 1, isSet).out;
    end = std::ranges::copy(CQN_WideView(L"*.*"), end).out;
    *std::ranges::copy(piece.sizePrefix, end).out = piece.type;

    const auto print = [&](auto argument) {
        // A result that fills the bound exactly gets no terminator; the next piece or Formatted's
        // final zero follows it.
        return _snwprintf(out, piece.bound, directive, piece.width, piece.precision, argument);
    };
    return out + std::max(std::visit(print, piece.argument), 0);
}

// Makes two passes with the same kind of reader: the first adds up the bounds and looks for
// errors, the second prints into a buffer of that size. An error message replaces the whole text,
// and a total above INT_MAX or a lack of memory gives an empty one.
CQN_WideStr Formatted(const wchar_t* format, va_list arguments)
{
    std::uint64_t bound = 0;
    for (FormatReader reader(format, arguments); !reader.AtEnd();) {
        const Piece piece = reader.Next();
        if (piece.error)
            return piece.error;
        bound += piece.bound;
    }

    CQN_WideStr text;
    wchar_t* out = bound <= INT_MAX ? text.GetBuffer(bound) : nullptr;
    if (!out)
        return {};
    for (FormatReader reader(format, arguments); !reader.AtEnd();)
        out = Print(reader.Next(), out);
    *out = 0;
    text.ReleaseBuffer();
    return text;
}

} // namespace

void CQN_WideStr::Format(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

// The new text is built apart from this string, so an argument may point into the string that is
// being replaced.
void CQN_WideStr::FormatV(const wchar_t* format, va_list arguments)
{
    *this = Formatted(format, arguments);
}
