/*
 * Implements comparison, search, slicing and in-place editing for UTF-16 strings on top of the
 * base class's view and buffer. The slices all end in Mid, which cuts positions and counts to fit,
 * and the edits get their units from GetBuffer.
 */
#include "core/wide_str.h"

#include "core/ascii.h"
#include "core/utf8_builder.h"

#include <algorithm>

namespace {

int ToIndex(std::size_t found)
{
    return found == CQN_WideView::npos ? -1 : static_cast<int>(found);
}

} // namespace

int CQN_WideStr::CompareNoCase(const wchar_t* text) const
{
    if (!text)
        text = L"";
    // At the latest the shorter text's zero stops the loop, since it differs from the other's
    // unit, so neither pointer passes its terminator.
    for (const wchar_t* own = c_str();; ++own, ++text) {
        const int difference = QN_ToLowerAscii(*own) - QN_ToLowerAscii(*text);
        if (difference != 0 || *own == 0)
            return std::clamp(difference, -1, 1);
    }
}

int CQN_WideStr::Find(const wchar_t* text, int start) const
{
    // In an empty string even an empty text is not found.
    return IsEmpty() ? -1 : ToIndex(View().find(QN_ViewOf(text), std::max(start, 0)));
}

int CQN_WideStr::FindChar(wchar_t unit, int start) const
{
    return ToIndex(View().find(unit, std::max(start, 0)));
}

CQN_WideStr CQN_WideStr::Left(int count) const
{
    return Mid(0, count);
}

CQN_WideStr CQN_WideStr::Right(int count) const
{
    // A count beyond the length gives a negative start, which Mid cuts to 0: Right(9) of five
    // units asks for Mid(-4, 5) and gets them all.
    return MidFrom(GetLength() - std::max(count, 0));
}

CQN_WideStr CQN_WideStr::Mid(int first, int count) const
{
    const CQN_WideView piece = View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
    return piece.size() == View().size() ? *this : CQN_WideStr(piece);
}

CQN_WideStr CQN_WideStr::MidFrom(int first) const
{
    return Mid(first, GetLength());
}

void CQN_WideStr::MakeLower()
{
    if (wchar_t* units = GetBuffer(0))
        std::transform(units, units + GetLength(), units, QN_ToLowerAscii<wchar_t>);
}

void CQN_WideStr::SetAt(int index, wchar_t unit)
{
    wchar_t* units = GetBuffer(0);
    if (index >= 0 && index < GetLength())
        units[index] = unit;
}

int CQN_WideStr::Delete(int index, int count)
{
    index = std::max(index, 0);
    // From the end onwards this is zero or less and nothing is deleted; index 4 and count 9 in six
    // units leave 2.
    count = std::min(count, GetLength() - index);
    if (wchar_t* units = count > 0 ? GetBuffer(0) : nullptr) {
        std::copy(units + index + count, units + GetLength(), units + index);
        ReleaseBuffer(GetLength() - count);
    }
    return GetLength();
}

CQN_NarrowStr CQN_WideStr::EncodeUtf8() const
{
    CQN_Utf8Builder builder;
    builder.InputUnits(View());
    return builder.Bytes();
}
