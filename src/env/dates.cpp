#include "env/dates.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int kYearDigits = 4;
constexpr int kFieldDigits = 2;
constexpr int kMaxFormattedLength = 128;

SYSTEMTIME ParseStamp(const CString& stamp)
{
    int position = 0;
    const auto next = [&](int digits) {
        const CString field = stamp.Mid(position, digits);
        position += digits;
        // The conversion accepts a sign, and a negative field must not wrap round into the far future.
        return static_cast<WORD>(std::max(_wtoi(field), 0));
    };
    return {.wYear = next(kYearDigits),
            .wMonth = next(kFieldDigits),
            .wDay = next(kFieldDigits),
            .wHour = next(kFieldDigits),
            .wMinute = next(kFieldDigits),
            .wSecond = next(kFieldDigits)};
}

auto FieldsOf(const SYSTEMTIME& time)
{
    return std::tuple(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

// Empty when the time is not one that `format` accepts.
CString FormatWith(decltype(GetDateFormatW)* format, LCTYPE patternKind, const SYSTEMTIME& time)
{
    wchar_t pattern[kMaxFormattedLength] = {};
    wchar_t text[kMaxFormattedLength] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, patternKind, pattern, kMaxFormattedLength);
    return format(LOCALE_USER_DEFAULT, 0, &time, pattern, text, kMaxFormattedLength) ? text : L"";
}

} // namespace

bool IsBeforeDeadline(const CString& deadline)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return IsBeforeDeadline(deadline, now);
}

bool IsBeforeDeadline(const CString& deadline, const SYSTEMTIME& now)
{
    return deadline.IsEmpty() || FieldsOf(now) < FieldsOf(ParseStamp(deadline));
}

CString FormatStamp(const CString& stamp)
{
    if (stamp.IsEmpty())
        return {};
    const SYSTEMTIME time = ParseStamp(stamp);
    return FormatWith(GetDateFormatW, LOCALE_SSHORTDATE, time) + L" "
           + FormatWith(GetTimeFormatW, LOCALE_STIMEFORMAT, time);
}
