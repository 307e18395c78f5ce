#pragma once

#include "core/narrow_str.h"

class CQN_B64Decoder
{
public:
    explicit CQN_B64Decoder(wchar_t pad) : m_pad(pad) {}

    // Answers the number of bytes; `bytes` is untouched when the text holds none. Characters outside
    // the alphabet are not refused: they give meaningless bytes.
    int Decode(CQN_WideView text, CQN_NarrowStr& bytes) const;

private:
    wchar_t m_pad;
};
