#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// UTF-16 text that can be handed straight to Windows. Copies share nothing, so a copy may go to
// another thread. Positions and counts outside the text are cut to fit.
class CString
{
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_text(text) {}

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // These answer -1 when there is no match.
    int Find(std::wstring_view text, int start = 0) const;
    int Find(wchar_t unit, int start = 0) const;
    int ReverseFind(wchar_t unit) const;

    bool EqualsNoCase(const CString& other) const;

    CString& MakeLower();
    CString& Replace(std::wstring_view from, std::wstring_view to);
    CString& TrimRight(wchar_t unit);

    CString& operator+=(const CString& text);
    CString& operator+=(wchar_t unit);

    friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
    friend bool operator==(const CString& left, const CString& right) = default;
    friend bool operator==(const CString& left, const wchar_t* right) { return left.m_text == right; }
    // The order is that of the UTF-16 units.
    friend std::strong_ordering operator<=>(const CString& left, const CString& right) = default;

private:
    std::wstring m_text;
};

using CStringArray = std::vector<CString>;

template <>
struct std::hash<CString>
{
    std::size_t operator()(const CString& text) const { return std::hash<std::wstring_view>{}(text.View()); }
};
