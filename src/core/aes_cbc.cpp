// This follows FIPS-197 byte by byte. It only ever deciphers a few kilobytes, so it has no tables for speed.

#include "core/aes_cbc.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <span>

namespace {

using Byte = std::uint8_t;
using State = std::span<Byte>;
using Box = std::array<Byte, 256>;

// The state is stored column by column, and a column is one word.
constexpr int kRows = 4;
using Word = std::array<Byte, kRows>;

constexpr Word kInverseMix = {14, 11, 13, 9};

// In GF(2^8).
constexpr Byte Multiply(Byte left, Byte right)
{
    constexpr int polynomial = 0x11B;
    Byte product = 0;
    for (int multiple = left; right != 0; right >>= 1) {
        if (right & 1)
            product ^= multiple;
        multiple <<= 1;
        if (multiple > UINT8_MAX)
            multiple ^= polynomial;
    }
    return product;
}

// The affine map of each byte's inverse. The powers of 3 and of its inverse visit every such pair.
constexpr Box kSBox = [] {
    constexpr Byte constant = 0x63;
    constexpr Byte inverseOfThree = 0xF6;
    Box box{constant};
    Byte value = 1;
    Byte inverse = 1;
    do {
        box[value] = constant;
        for (int turn = 0; turn <= 4; ++turn)
            box[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, inverseOfThree);
    } while (value != 1);
    return box;
}();

constexpr Box kInverseSBox = [] {
    Box box{};
    for (std::size_t value = 0; value < box.size(); ++value)
        box[kSBox[value]] = value;
    return box;
}();

void SubBytes(State state, const Box& box)
{
    for (Byte& byte : state)
        byte = box[byte];
}

void InvShiftRows(State state)
{
    constexpr int widest = 8;
    const int columns = state.size() / kRows;
    for (int row = 1; row < kRows; ++row) {
        // The widest block shifts its two lower rows by one more.
        const int shift = columns == widest && row > 1 ? row + 1 : row;
        std::array<Byte, widest> shifted;
        for (int column = 0; column < columns; ++column)
            shifted[column] = state[(column + columns - shift) % columns * kRows + row];
        for (int column = 0; column < columns; ++column)
            state[column * kRows + row] = shifted[column];
    }
}

void InvMixColumns(State state)
{
    for (std::size_t column = 0; column < state.size(); column += kRows) {
        Word mixed{};
        for (int row = 0; row < kRows; ++row) {
            for (int term = 0; term < kRows; ++term)
                mixed[row] ^= Multiply(state[column + (row + term) % kRows], kInverseMix[term]);
        }
        std::ranges::copy(mixed, &state[column]);
    }
}

[[maybe_unused]] bool IsValidSize(int bytes)
{
    return bytes == 16 || bytes == 24 || bytes == 32;
}

} // namespace

void CQN_AesCbc::SetKey(int blockBytes, const void* key, int keyBytes)
{
    assert(IsValidSize(blockBytes) && IsValidSize(keyBytes));
    const int blockWords = blockBytes / kRows;
    const int keyWords = keyBytes / kRows;
    m_blockBytes = blockBytes;
    m_rounds = std::max(blockWords, keyWords) + 6;

    std::memcpy(m_roundKeys.data(), key, keyBytes);
    Byte roundConstant = 1;
    for (int index = keyWords; index < blockWords * (m_rounds + 1); ++index) {
        Word word;
        std::copy_n(&m_roundKeys[(index - 1) * kRows], kRows, word.begin());
        if (index % keyWords == 0) {
            std::ranges::rotate(word, word.begin() + 1);
            SubBytes(word, kSBox);
            word[0] ^= roundConstant;
            roundConstant = Multiply(roundConstant, 2);
        } else if (keyWords > 6 && index % keyWords == 4) {
            SubBytes(word, kSBox);
        }
        for (int row = 0; row < kRows; ++row)
            m_roundKeys[index * kRows + row] = m_roundKeys[(index - keyWords) * kRows + row] ^ word[row];
    }
}

void CQN_AesCbc::SetIV(const void* vector)
{
    std::memcpy(m_chain.data(), vector, m_blockBytes);
}

void CQN_AesCbc::DecryptBlock(void* output, const void* input) const
{
    Block block;
    const State state(block.data(), m_blockBytes);
    std::memcpy(state.data(), input, state.size());
    for (int round = m_rounds; round >= 1; --round) {
        AddRoundKey(block, round);
        if (round < m_rounds)
            InvMixColumns(state);
        InvShiftRows(state);
        SubBytes(state, kInverseSBox);
    }
    AddRoundKey(block, 0);
    std::memcpy(output, state.data(), state.size());
}

void CQN_AesCbc::DecryptCbc(void* output, const void* input, int length)
{
    for (int done = 0; length - done >= m_blockBytes; done += m_blockBytes) {
        Byte* const plain = static_cast<Byte*>(output) + done;
        const Block previous = m_chain;
        SetIV(static_cast<const Byte*>(input) + done);
        DecryptBlock(plain, m_chain.data());
        for (int index = 0; index < m_blockBytes; ++index)
            plain[index] ^= previous[index];
    }
}

void CQN_AesCbc::AddRoundKey(Block& state, int round) const
{
    for (int index = 0; index < m_blockBytes; ++index)
        state[index] ^= m_roundKeys[round * m_blockBytes + index];
}
