#pragma once

#include "core/views.h"

#include <cstdint>
#include <utility>

// The head of the block that copies of a string share. The characters and a terminator follow it.
struct CQN_StringData
{
    int references;
    int length;
    int capacity;
};

// What the byte string and the UTF-16 string have in common. Copies share one block until one of them
// writes. The count of references is a plain integer, so another thread must get a string made anew
// from the text. When memory runs out, the string loses its text.
template <typename Char>
class CQN_BasicStr
{
public:
    using TextView = std::basic_string_view<Char>;

    CQN_BasicStr() = default;
    // A negative length means "up to the terminator".
    CQN_BasicStr(const Char* text, int length = -1) : CQN_BasicStr(QN_ViewOf(text, length)) {}
    CQN_BasicStr(TextView text) { AssignView(text); }
    CQN_BasicStr(const CQN_BasicStr& other) noexcept;
    CQN_BasicStr(CQN_BasicStr&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
    ~CQN_BasicStr() { Empty(); }

    CQN_BasicStr& operator=(CQN_BasicStr other) noexcept
    {
        std::swap(m_data, other.m_data);
        return *this;
    }

    // Never null. The text may hold zeros before its end.
    const Char* c_str() const { return m_data ? Characters(m_data) : &kTerminator; }
    TextView View() const { return TextView(c_str(), GetLength()); }
    operator TextView() const { return View(); }

    int GetLength() const { return m_data ? m_data->length : 0; }
    int GetCapacity() const { return m_data ? m_data->capacity : 0; }
    bool IsEmpty() const { return GetLength() == 0; }

    void Empty();
    void Assign(const CQN_BasicStr& other) { *this = other; }
    void AssignText(const Char* text) { AssignView(QN_ViewOf(text)); }
    void AssignView(TextView text);

    void Append(const CQN_BasicStr& other) { AppendView(other.View()); }
    void AppendText(const Char* text) { AppendView(QN_ViewOf(text)); }
    void AppendView(TextView text) { ConcatInPlace(text.size(), text.data()); }

    // Room for that many characters and a terminator, with the present text in it. Null when memory
    // is short, and when an empty string is asked for none.
    Char* GetBuffer(int capacity);
    // Ends the writing. A negative length means "up to the first zero".
    void ReleaseBuffer(int length = -1);

    friend bool operator==(const CQN_BasicStr& left, const CQN_BasicStr& right)
    {
        return left == right.View();
    }
    friend bool operator==(const CQN_BasicStr& left, const Char* right) { return left == QN_ViewOf(right); }
    friend bool operator==(const CQN_BasicStr& left, TextView right) { return left.View() == right; }

private:
    static constexpr Char kTerminator = 0;

    static Char* Characters(CQN_StringData* data) { return reinterpret_cast<Char*>(data + 1); }
    bool OwnsRoomFor(std::uint64_t length) const;
    void SetLength(int length);
    void Rebuild(std::uint64_t capacity, TextView head, TextView tail = {});
    void ConcatInPlace(std::size_t count, const Char* characters);

    CQN_StringData* m_data = nullptr;
};

extern template class CQN_BasicStr<char>;
extern template class CQN_BasicStr<wchar_t>;
