#pragma once

#include "core/byte_buffer.h"

// Collects UTF-16 text from UTF-8 that may arrive in pieces. Bytes that make no character are skipped.
class CQN_Utf8Decoder
{
public:
    void InputBytes(CQN_NarrowView bytes);
    // A value beyond Unicode's range is left out.
    void InputCodePoint(char32_t codePoint);

    void DropUnfinishedSequence() { m_pending = 0; }
    void Reset();

    // True when memory ran short since the last reset. The text is then empty, not one with a hole.
    bool HasFailed() const { return m_failed; }
    CQN_WideView Text() const { return m_failed ? CQN_WideView() : m_output.Units(); }

private:
    wchar_t* Reserve(std::size_t units);
    wchar_t* InputHighByte(unsigned char byte, wchar_t* out);

    int m_pending = 0;
    char32_t m_value = 0;
    bool m_failed = false;
    CQN_ByteBuffer m_output;
};
