#pragma once

#include "core/byte_buffer.h"

// Collects UTF-8 from UTF-16 units. A high surrogate that no low one follows is left out.
class CQN_Utf8Builder
{
public:
    void InputUnit(wchar_t unit);
    void InputUnits(CQN_WideView text);
    // Adds bytes that are UTF-8 already.
    void InputLiteral(CQN_NarrowView bytes);

    // Empty when memory ran short on the way.
    CQN_NarrowView Bytes() const { return m_failed ? CQN_NarrowView() : m_output.Bytes(); }

private:
    void InputCodePoint(char32_t codePoint);

    CQN_ByteBuffer m_output;
    wchar_t m_highSurrogate = 0;
    bool m_failed = false;
};
