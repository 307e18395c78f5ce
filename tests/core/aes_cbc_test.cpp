/*
 * Checks AES decryption against known vectors, first as single blocks and then as a CBC chain of
 * four blocks. A context needs SetKey before DecryptBlock, and SetIV as well before DecryptCbc,
 * which carries the chaining value from one call to the next. The inputs are written in hex, and
 * FromHex turns them into bytes.
 */
#include "core/aes_cbc.h"
#include "support/guarded_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads two digits per byte, so "6bc1" gives 0x6B and 0xC1. The text must have an even number of
// digits; a last single one would become a byte of its own.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(index, 2), nullptr, 16));
    return bytes;
}

// SP 800-38A, F.2.2.
const std::string kChainPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kChainCipher = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

// Returns a context at the start of the chain. The key and IV strings are temporaries that die
// with their statements, so the context can't rely on those pointers later.
CQN_AesCbc ChainContext()
{
    CQN_AesCbc aes;
    aes.SetKey(16, FromHex("2b7e151628aed2a6abf7158809cf4f3c").data(), 16);
    aes.SetIV(FromHex("000102030405060708090a0b0c0d0e0f").data());
    return aes;
}

TEST(Aes, SingleBlocksMatchThePublishedVectors)
{
    // The columns are key, plain text and cipher text.
    const char* const cases[][3] = {
        // FIPS-197, appendix C.
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        // Rijndael's wider blocks.
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d",
         "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
         "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    };
    for (const auto& [keyHex, plainHex, cipherHex] : cases) {
        const std::string key = FromHex(keyHex);
        std::string block = FromHex(cipherHex);
        CQN_AesCbc aes;
        // The block size follows from the cipher text: 48 hex digits make a block of 24 bytes. It
        // is independent of the key length, which is 16 bytes there.
        aes.SetKey(block.size(), key.data(), key.size());
        // Source and destination are the same, so this also covers decryption in place.
        aes.DecryptBlock(block.data(), block.data());
        EXPECT_EQ(block, FromHex(plainHex));
    }
}

TEST(Aes, TheChainContinuesAcrossCallsAndInPlace)
{
    std::string text = kChainCipher;
    CQN_AesCbc aes = ChainContext();
    // The second block is combined with the first block's cipher text, which this call overwrites.
    // The context must therefore have kept a copy for the call that decrypts the other 48 bytes.
    aes.DecryptCbc(text.data(), text.data(), 16);
    aes.DecryptCbc(&text[16], &text[16], 48);
    EXPECT_EQ(text, kChainPlain);
}

TEST(Aes, APartialBlockIsNeitherReadNorWritten)
{
    GuardedBuffer input(kChainCipher.size());
    GuardedBuffer output(kChainCipher.size());
    // These lengths lie on and around block limits. With 17, one block is decrypted and one dot
    // remains; with 15, there is no whole block and all 15 dots remain.
    for (const int length : {0, 1, 15, 17, 63, 64}) {
        const std::span<char> plain = output.Place(std::string(length, '.'));
        // A new context for each length starts the chain again from the IV; a reused one would go
        // on from the last block.
        ChainContext().DecryptCbc(plain.data(), input.Place(kChainCipher.substr(0, length)).data(), length);
        const int rest = length % 16;
        EXPECT_EQ(std::string(plain.begin(), plain.end()),
                  kChainPlain.substr(0, length - rest) + std::string(rest, '.'));
    }
}

} // namespace
