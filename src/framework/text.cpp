#include "framework/text.h"

#include <windows.h>

#include <algorithm>

namespace {

int ToIndex(std::size_t position)
{
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

} // namespace

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

int CString::Find(std::wstring_view text, int start) const
{
    return ToIndex(m_text.find(text, std::max(start, 0)));
}

int CString::Find(wchar_t unit, int start) const
{
    return ToIndex(m_text.find(unit, std::max(start, 0)));
}

int CString::ReverseFind(wchar_t unit) const
{
    return ToIndex(m_text.rfind(unit));
}

bool CString::EqualsNoCase(const CString& other) const
{
    return GetLength() == other.GetLength()
           && CompareStringOrdinal(GetString(), GetLength(), other, GetLength(), TRUE) == CSTR_EQUAL;
}

CString& CString::MakeLower()
{
    CharLowerBuffW(m_text.data(), m_text.size());
    return *this;
}

CString& CString::Replace(std::wstring_view from, std::wstring_view to)
{
    if (from.empty())
        return *this;

    std::wstring result;
    std::size_t done = 0;
    for (auto found = m_text.find(from); found != std::wstring::npos; found = m_text.find(from, done)) {
        result.append(m_text, done, found - done).append(to);
        done = found + from.size();
    }
    m_text = std::move(result.append(m_text, done));
    return *this;
}

CString& CString::TrimRight(wchar_t unit)
{
    while (m_text.ends_with(unit))
        m_text.pop_back();
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(wchar_t unit)
{
    m_text += unit;
    return *this;
}
