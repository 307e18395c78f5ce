/*
 * Checks the conversions between bytes and UTF-16 units: UTF-8, Windows code pages and Base64.
 * Tables of pairs drive the tests, and the UTF-8 and code page pairs are run in both directions.
 * Malformed input is expected to give a definite result and not an error, so these tables also fix
 * how lenient the decoders are.
 */
#include "core/base64.h"
#include "core/code_pages.h"
#include "core/utf8_decoder.h"

#include <gtest/gtest.h>

namespace {

TEST(Encodings, Utf8GoesBothWays)
{
    // The first three rows hold the limits of the sequence lengths: 0x7F, 0x80 and 0x7FF, then
    // 0x800 and 0xFFFF, then the first and last surrogate pairs. A lone low surrogate survives as
    // three bytes, and an embedded null counts as text.
    const std::pair<CQN_NarrowView, CQN_WideView> cases[] = {
        {"\x7F\xC2\x80\xDF\xBF", L"\x7F\x80\x7FF"},
        {"\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF", L"\x800\x20AC\xFFFF"},
        {"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", L"\xD800\xDC00\xD83D\xDE00\xDBFF\xDFFF"},
        {"\xED\xB0\x80", L"\xDC00"},
        {{"a\0b", 3}, {L"a\0b", 3}},
    };
    for (const auto& [bytes, units] : cases) {
        EXPECT_EQ(CQN_NarrowStr(bytes).DecodeUtf8().View(), units);
        EXPECT_EQ(CQN_WideStr(units).EncodeUtf8().View(), bytes);

        // One byte at a time shows that the decoder keeps an unfinished sequence between calls.
        CQN_Utf8Decoder byteByByte;
        for (const char& byte : bytes)
            byteByByte.InputBytes({&byte, 1});
        EXPECT_EQ(byteByByte.Text(), units);
    }
    // A high surrogate without its partner is dropped, but the unit after it is kept.
    EXPECT_EQ(CQN_WideStr(L"\xD83Dx").EncodeUtf8().View(), "x");
}

TEST(Encodings, InvalidUtf8IsSkipped)
{
    // A plain character or a new lead byte ends an unfinished sequence, while FE and FF are passed
    // over inside one. Overlong forms are decoded: C1 81 gives (1 << 6) | 1, which is "A", though
    // an overlong zero becomes U+FFFD. F4 90 80 80 would be 0x110000, beyond Unicode, and gives
    // nothing.
    const std::pair<CQN_NarrowView, CQN_WideView> cases[] = {
        {"\x80", L""},
        {"\xE2x\x82\xAC", L"x"},
        {"\xE2\xC3\xA9", L"\xE9"},
        {"\xC3\xFE\xFF\xA9", L"\xE9"},
        {"\xC0\x80", L"\xFFFD"},
        {"\xC1\x81", L"A"},
        {"\xFC\x80\x80\x80\x81\x81", L"A"},
        {"\xF4\x90\x80\x80", L""},
    };
    for (const auto& [bytes, units] : cases)
        EXPECT_EQ(CQN_NarrowStr(bytes).DecodeUtf8().View(), units);
}

TEST(Encodings, CodePagesGoBothWays)
{
    const std::tuple<int, CQN_NarrowView, CQN_WideView> cases[] = {
        {1252, "\x80", L"\u20AC"}, {1251, "\xC6", L"\u0416"}, {932, "\x82\xA0z", L"\u3042z"}, {0, "", L""}};
    for (const auto& [codePage, bytes, units] : cases) {
        const CQN_CodePageMap* map = QN_GetCharMap(codePage);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->toWide(bytes).View(), units);
        EXPECT_EQ(map->toNarrow(units).View(), bytes);
    }
    // A character that the page lacks becomes a question mark, not a similar letter.
    EXPECT_EQ(QN_GetCharMap(1252)->toNarrow(L"\u0100").View(), "?");
    // 65001 is the UTF-8 page, which has no map here.
    EXPECT_EQ(QN_GetCharMap(65001), nullptr);
    EXPECT_EQ(CQN_NarrowStr::FromUnicode(L"a\0bc", 3).View(), CQN_NarrowView("a\0b", 3));
}

TEST(Encodings, Base64)
{
    // The lone R has the value 17, and its six bits shifted left by two make 68, the letter D.
    // U+0151 counts as Q because its low byte is 0x51, and the exclamation mark turns the last
    // byte into FF.
    const std::pair<CQN_WideView, CQN_NarrowView> cases[] = {
        // RFC 4648, section 10.
        {L"Zg==", "f"},
        {L"Zm8=", "fo"},
        {L"Zm9v", "foo"},
        {L"Zm9vYg==", "foob"},
        {L"Zm9vYmE=", "fooba"},
        {L"Zm9vYmFy", "foobar"},
        // The end of the alphabet, missing pads, a lone last unit, and units outside the alphabet.
        {L"+/+/", "\xFB\xFF\xBF"},
        {L"QUI", "AB"},
        {L"QUJDR", "ABCD"},
        {L"\u0151UJ!", "AB\xFF"},
    };
    const CQN_B64Decoder decoder(L'=');
    for (const auto& [text, expected] : cases) {
        // Longer than the results, so leftovers of the old text would show.
        CQN_NarrowStr bytes = "a longer text";
        EXPECT_EQ(decoder.Decode(text, bytes), std::ssize(expected));
        EXPECT_EQ(bytes.View(), expected);
    }

    // Input that holds no data returns zero and leaves the destination as it was.
    CQN_NarrowStr kept = "kept";
    EXPECT_EQ(decoder.Decode(L"", kept), 0);
    EXPECT_EQ(decoder.Decode(L"====", kept), 0);
    EXPECT_EQ(kept.View(), "kept");
}

} // namespace
