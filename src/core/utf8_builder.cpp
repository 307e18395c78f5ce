#include "core/utf8_builder.h"

#include "core/unicode.h"

#include <utility>

using namespace unicode;

namespace {

constexpr char32_t kFirstOfThreeBytes = 0x800;
// By the number of continuation bytes that follow.
constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

} // namespace

void CQN_Utf8Builder::InputUnit(wchar_t unit)
{
    const wchar_t high = std::exchange(m_highSurrogate, 0);
    const char32_t range = unit & ~kSurrogateMask;
    if (range == kFirstHighSurrogate)
        m_highSurrogate = unit;
    else if (range == kFirstLowSurrogate && high != 0)
        InputCodePoint(kFirstSupplementary + ((high & kSurrogateMask) << kSurrogateBits)
                       + (unit & kSurrogateMask));
    else
        InputCodePoint(unit);
}

void CQN_Utf8Builder::InputUnits(CQN_WideView text)
{
    for (const wchar_t unit : text)
        InputUnit(unit);
}

void CQN_Utf8Builder::InputLiteral(CQN_NarrowView bytes)
{
    m_highSurrogate = 0;
    if (!bytes.empty() && !m_output.Append(bytes))
        m_failed = true;
}

void CQN_Utf8Builder::InputCodePoint(char32_t codePoint)
{
    const std::size_t continuations = (codePoint >= kFirstNonAscii) + (codePoint >= kFirstOfThreeBytes)
                                      + (codePoint >= kFirstSupplementary);
    char bytes[std::size(kLeadMarks)];
    for (std::size_t index = continuations; index > 0; --index) {
        bytes[index] = kContinuationMark | (codePoint & kContinuationMask);
        codePoint >>= kContinuationBits;
    }
    bytes[0] = kLeadMarks[continuations] | codePoint;
    InputLiteral({bytes, continuations + 1});
}
