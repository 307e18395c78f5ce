#include "core/rc4.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::literals;

std::string Crypt(std::string bytes, std::string_view key)
{
    Rc4Crypt(bytes, key);
    return bytes;
}

TEST(Rc4, GivesThePublishedCipherTexts)
{
    EXPECT_EQ(Crypt("Plaintext", "Key"), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
    EXPECT_EQ(Crypt("Attack at dawn", "Secret"), "\x45\xA0\x1F\x64\x5F\xC3\x5B\x38\x35\x52\x54\x4B\x9B\xF5");
    // A key with bytes above 127, which a signed char could spoil.
    EXPECT_EQ(Crypt(std::string(8, '\0'), "\x01\x23\x45\x67\x89\xAB\xCD\xEF"),
              "\x74\x94\xC2\xE7\x10\x4B\x08\x79");
}

TEST(Rc4, GivesTheKeyStreamOfRfc6229)
{
    const std::string stream = Crypt(std::string(4112, '\0'), "\x01\x02\x03\x04\x05");
    EXPECT_EQ(stream.substr(0, 16), "\xB2\x39\x63\x05\xF0\x3D\xC0\x27\xCC\xC3\x52\x4A\x0A\x11\x18\xA8"sv);
    EXPECT_EQ(stream.substr(256, 16), "\x1C\xFC\xF6\x2B\x03\xED\xDB\x64\x1D\x77\xDF\xCF\x7F\x8D\x8C\x93"sv);
    EXPECT_EQ(stream.substr(4096), "\xFF\x25\xB5\x89\x95\x99\x67\x07\xE5\x1F\xBD\xF0\x8B\x34\xD8\x75"sv);
}

} // namespace
