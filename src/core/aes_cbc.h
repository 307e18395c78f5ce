#pragma once

#include <array>
#include <cstdint>

// Deciphers Rijndael, which with blocks of 16 bytes is AES (FIPS-197), in CBC mode.
// Output and input may be the same buffer.
class CQN_AesCbc
{
public:
    static constexpr int kBlockBytes = 16;

    // Each size is 16, 24 or 32 bytes.
    void SetKey(int blockBytes, const void* key, int keyBytes);
    // Reads one block. Call it after SetKey.
    void SetIV(const void* vector);

    // One block by itself, without chaining.
    void DecryptBlock(void* output, const void* input) const;

    // Deciphers the whole blocks among `length` bytes and touches nothing after them. A further call
    // continues the chain. Fill bytes are the caller's to remove.
    void DecryptCbc(void* output, const void* input, int length);

private:
    static constexpr int kMaxBlockBytes = 32;
    static constexpr int kMaxRounds = 14;
    using Block = std::array<std::uint8_t, kMaxBlockBytes>;

    void AddRoundKey(Block& state, int round) const;

    std::array<std::uint8_t, (kMaxRounds + 1) * kMaxBlockBytes> m_roundKeys{};
    Block m_chain{};
    int m_blockBytes = kBlockBytes;
    int m_rounds = 0;
};
