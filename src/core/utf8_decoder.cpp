#include "core/utf8_decoder.h"

#include "core/unicode.h"

#include <bit>
#include <climits>

using namespace unicode;

namespace {

// The early form of UTF-8 had sequences of up to six bytes.
constexpr int kLongestSequence = 6;

wchar_t* WriteCodePoint(char32_t codePoint, wchar_t* out)
{
    if (codePoint < kFirstSupplementary) {
        *out++ = codePoint;
    } else if (codePoint <= kLastCodePoint) {
        const char32_t offset = codePoint - kFirstSupplementary;
        *out++ = kFirstHighSurrogate + (offset >> kSurrogateBits);
        *out++ = kFirstLowSurrogate + (offset & kSurrogateMask);
    }
    return out;
}

} // namespace

void CQN_Utf8Decoder::InputBytes(CQN_NarrowView bytes)
{
    // A byte gives one unit at most, except that the first may complete a surrogate pair.
    wchar_t* const start = bytes.empty() ? nullptr : Reserve(bytes.size() + 1);
    if (!start)
        return;

    wchar_t* out = start;
    for (const unsigned char byte : bytes) {
        if (byte < kFirstNonAscii) {
            m_pending = 0;
            *out++ = byte;
        } else {
            out = InputHighByte(byte, out);
        }
    }
    m_output.Commit((out - start) * sizeof(wchar_t));
}

void CQN_Utf8Decoder::InputCodePoint(char32_t codePoint)
{
    if (wchar_t* const start = Reserve(2))
        m_output.Commit((WriteCodePoint(codePoint, start) - start) * sizeof(wchar_t));
}

void CQN_Utf8Decoder::Reset()
{
    m_pending = 0;
    m_failed = false;
    m_output.Clear();
}

wchar_t* CQN_Utf8Decoder::Reserve(std::size_t units)
{
    if (units <= INT_MAX && m_output.EnsureSpace(units * sizeof(wchar_t)))
        return static_cast<wchar_t*>(m_output.End());
    m_failed = true;
    return nullptr;
}

wchar_t* CQN_Utf8Decoder::InputHighByte(unsigned char byte, wchar_t* out)
{
    // One leading 1 marks a continuation byte; more give the length of the sequence that starts here.
    const int ones = std::countl_one(byte);
    if (ones > 1) {
        if (ones <= kLongestSequence) {
            m_pending = ones - 1;
            m_value = byte & (UCHAR_MAX >> ones);
        }
        return out;
    }

    if (m_pending == 0)
        return out;
    m_value = m_value << kContinuationBits | (byte & kContinuationMask);
    if (--m_pending > 0)
        return out;
    // An overlong zero must not become a terminator.
    return WriteCodePoint(m_value != 0 ? m_value : kReplacement, out);
}
