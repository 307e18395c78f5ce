/*
 * Checks the core library's narrow and wide strings and their printf-like formatting. Copies share
 * one block until one of them is written to, and many tests compare c_str() pointers to see
 * whether a block was shared or kept. HeapProbe counts blocks and refuses requests, which shows
 * that nothing leaks and that a failed write leaves the string empty. The Format tests go through
 * Formatted, which starts from a string that already has text.
 */
#include "core/wide_str.h"
#include "heap_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace std::literals;

namespace {

// The old text must be gone from the result, even where the format produces nothing.
template <typename... Arguments>
std::wstring Formatted(const wchar_t* format, Arguments... arguments)
{
    CQN_WideStr text = L"old";
    text.Format(format, arguments...);
    return std::wstring(text.View());
}

TEST(Strings, TheLengthBoundsTheText)
{
    // The null is part of the text: the second comparison differs just in the unit after it.
    const CQN_NarrowStr bytes("a\0b", 3);
    EXPECT_TRUE(bytes.Equals("a\0b"sv));
    EXPECT_FALSE(bytes.Equals("a\0c"sv));
    EXPECT_TRUE(CQN_NarrowStr("abc", 0).IsEmpty());
    // A negative length and a null pointer both give an empty string.
    EXPECT_TRUE(CQN_NarrowStr::FromBytes("abc", -1).IsEmpty());
    EXPECT_STREQ(CQN_WideStr(static_cast<const wchar_t*>(nullptr)).c_str(), L"");
}

TEST(Strings, CopiesShareABlockUntilOneWrites)
{
    // The lambdas capture nothing, so they convert to plain function pointers. Delete(-1, 9) is
    // cut to the text and empties it. ReleaseBuffer(2) is a write too, since it shortens the text,
    // and so must not touch the shared block.
    const std::pair<void (*)(CQN_WideStr&), CQN_WideView> writes[] = {
        {[](CQN_WideStr& text) { text.AppendText(L"d"); }, L"AbCd"},
        {[](CQN_WideStr& text) { text.AssignText(L"x"); }, L"x"},
        {[](CQN_WideStr& text) { text.MakeLower(); }, L"abc"},
        {[](CQN_WideStr& text) { text.SetAt(1, L'-'); }, L"A-C"},
        {[](CQN_WideStr& text) { text.Delete(1, 1); }, L"AC"},
        {[](CQN_WideStr& text) { text.Delete(-1, 9); }, L""},
        {[](CQN_WideStr& text) { text.ReleaseBuffer(2); }, L"Ab"},
    };
    const HeapProbe heap;
    for (const auto& [write, expected] : writes) {
        const CQN_WideStr original = L"AbC";
        CQN_WideStr copy = original;
        // Equal pointers prove that the block is shared before the write; without this check the
        // test would also pass for strings that copy at once.
        EXPECT_EQ(copy.c_str(), original.c_str());
        write(copy);
        EXPECT_EQ(copy.View(), expected);
        EXPECT_EQ(original.View(), L"AbC");
    }
    EXPECT_EQ(heap.LiveBlocks(), 0);
}

TEST(Strings, AStringMayBeItsOwnSource)
{
    CQN_WideStr text = L"abc";
    // In these calls the source lies in the block that is being replaced, so it must stay readable
    // until it has been copied. The text goes from "abcabc" to "bcabc" to "<bcabc>".
    text.Append(text);
    text.AssignView(text.View().substr(1));
    text.Format(L"<%s>", text.c_str());
    EXPECT_EQ(text.View(), L"<bcabc>");
}

TEST(Strings, AppendingGrowsTheCapacityByAHalf)
{
    CQN_WideStr wide = L"ab";
    wide.AppendText(L"0123456789");
    // Half as much again would be 3, too little for the 12 units needed, so the need decides the
    // capacity here.
    EXPECT_EQ(wide.GetCapacity(), 13);

    CQN_NarrowStr narrow = "0123456789";
    narrow.AppendText("ab");
    // Ten grown by a half is 15, which leaves room for exactly the three characters appended next;
    // the block therefore stays where it is.
    EXPECT_EQ(narrow.GetCapacity(), 15);
    const char* block = narrow.c_str();
    narrow.AppendText("cde");
    EXPECT_EQ(narrow.c_str(), block);
    EXPECT_STREQ(block, "0123456789abcde");
}

TEST(Strings, SearchesAndPiecesAreCutToFit)
{
    const CQN_WideStr text = L"abcdef";
    // The start is moved up to 0 but the count stays 2.
    EXPECT_EQ(text.Mid(-3, 2).View(), L"ab");
    // Adding 4 to this count would overflow an int, so the count has to be cut without forming
    // that sum.
    EXPECT_EQ(text.Mid(4, INT_MAX).View(), L"ef");
    EXPECT_EQ(text.Mid(7, 1).View(), L"");
    EXPECT_EQ(text.MidFrom(2).View(), L"cdef");
    EXPECT_EQ(text.Right(2).View(), L"ef");
    EXPECT_EQ(text.Left(-1).View(), L"");
    // Asking for more than there is gives the whole string, and shares its block.
    EXPECT_EQ(text.Right(10).c_str(), text.c_str());

    EXPECT_EQ(text.Find(L"cd"), 2);
    // Empty text is found at the start position as long as that lies within the string: 3 does, 7
    // is beyond the six units. An empty string finds nothing, not even empty text.
    EXPECT_EQ(text.Find(L"", 3), 3);
    EXPECT_EQ(text.Find(L"", 7), -1);
    EXPECT_EQ(CQN_WideStr().Find(L""), -1);
    EXPECT_EQ(text.FindChar(L'b', 2), -1);
}

TEST(Strings, OnlyAsciiLettersHaveACase)
{
    EXPECT_TRUE(CQN_NarrowStr("Az").EqualsNoCase("aZ"));
    // These two differ by 0x20, just as a capital and its small letter do, so merely ignoring that
    // bit would make them equal.
    EXPECT_FALSE(CQN_NarrowStr("[").EqualsNoCase("{"));
    EXPECT_EQ(CQN_WideStr(L"Az").CompareNoCase(L"aZ"), 0);
    EXPECT_GT(CQN_WideStr(L"B").CompareNoCase(L"a"), 0);
    EXPECT_NE(CQN_WideStr(L"\u00C9").CompareNoCase(L"\u00E9"), 0);
    // Null compares like an empty string.
    EXPECT_EQ(CQN_WideStr().CompareNoCase(nullptr), 0);
    EXPECT_EQ(CQN_WideStr().CompareNoCase(L"a"), -1);
}

TEST(Strings, TheBufferKeepsTheTextAndEndsWhereTheWriterSays)
{
    CQN_NarrowStr text;
    EXPECT_EQ(text.GetBuffer(0), nullptr);
    text = "ab";
    // The buffer still holds "ab", so writing starts at 2. The literal's terminator is copied
    // along, and ReleaseBuffer without a length ends the text there.
    std::ranges::copy("cd", text.GetBuffer(10) + 2);
    text.ReleaseBuffer();
    EXPECT_EQ(text.View(), "abcd");
    // A length of zero gives up the block, not just the text.
    text.ReleaseBuffer(0);
    EXPECT_EQ(text.GetCapacity(), 0);
}

TEST(Strings, AFailedAllocationLeavesTheStringEmpty)
{
    void (*const writes[])(CQN_WideStr&) = {
        [](CQN_WideStr& text) { text.AppendText(L"more"); },
        [](CQN_WideStr& text) { text.AssignText(L"other"); },
        [](CQN_WideStr& text) { text.SetAt(0, L'x'); },
        [](CQN_WideStr& text) { text.Delete(0, 1); },
        [](CQN_WideStr& text) { text.Format(L"%d", 1); },
        [](CQN_WideStr& text) { EXPECT_EQ(text.GetBuffer(9), nullptr); },
    };
    HeapProbe heap;
    for (const auto write : writes) {
        const CQN_WideStr original = L"abc";
        CQN_WideStr copy = original;
        // The copy still shares its block, so the write needs a new one, and that request is
        // refused. Later requests succeed again, so the next round can build its strings.
        heap.FailAfter(0);
        write(copy);
        EXPECT_TRUE(copy.IsEmpty());
        EXPECT_EQ(original.View(), L"abc");
    }
    EXPECT_EQ(heap.LiveBlocks(), 0);
}

TEST(Strings, SizesThatOverflowFailLikeAnAllocation)
{
    // The lengths are lies, which is harmless as long as they are refused before anything is read.
    for (const std::size_t length : {0x3FFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        CQN_WideStr text = L"abc";
        // With the three units already there, 0x3FFFFFFF more take over 2^31 bytes, and 0x7FFFFFFF
        // more overflow an int. The last two lengths are negative when taken as an int.
        text.AppendView({L"x", length});
        EXPECT_TRUE(text.IsEmpty()) << length;
    }
    EXPECT_EQ(CQN_WideStr().GetBuffer(INT_MAX), nullptr);
    EXPECT_EQ(CQN_NarrowStr().GetBuffer(INT_MAX - 4), nullptr);
}

TEST(Format, PrintsAsPrintfDoes)
{
    EXPECT_EQ(Formatted(L"%d new / %s: 100%%", -3, L"\u20AC"), L"-3 new / \u20AC: 100%");
    // In a wide format %S and %C take narrow arguments, while %s and %c take wide ones. The
    // prefixes h and l fix the width whatever the letter.
    EXPECT_EQ(Formatted(L"%S %hs %lS %c%C", "a", "b", L"c", L'\u20AC', 'e'), L"a b c \u20ACe");
    // The star takes its width from the arguments, so 3 and 7 print as "7" in three columns.
    EXPECT_EQ(Formatted(L"%-4d|%04X|%#x|%*d|%.2s", 1, 255, 255, 3, 7, L"abc"), L"1   |00FF|0xff|  7|ab");
    // The values after the 64-bit one come out right just if all eight of its bytes were consumed.
    EXPECT_EQ(Formatted(L"%I64d %.2f %d", 1LL << 40, 1.5, 9), L"1099511627776 1.50 9");
    // 309 digits, the point and six decimals make 316.
    EXPECT_EQ(Formatted(L"%f", 1e308).size(), 316u);
    EXPECT_EQ(Formatted(L"%500d", 1).size(), 500u);
    EXPECT_EQ(Formatted(L"%s", nullptr), L"(null)");
    EXPECT_EQ(Formatted(L"%s", L""), L"");
    // A percent sign at the very end is dropped.
    EXPECT_EQ(Formatted(L"50%"), L"50");
}

TEST(Format, RefusesAbsurdFields)
{
    // The message replaces the whole result, including the "a" already produced. A negative width
    // is refused and not taken as left alignment.
    EXPECT_EQ(Formatted(L"a%*d", -5, 1), L"Bad width");
    // This is 2^32 + 1, which would wrap to a harmless-looking width of 1.
    EXPECT_EQ(Formatted(L"%4294967297d", 1), L"Bad width");
    EXPECT_EQ(Formatted(L"%.200000d", 1), L"Bad precision");
}

TEST(Format, ATotalThatOverflowsGivesTheEmptyString)
{
    // The widths add up to 2^32, which a 32-bit sum would take for zero.
    constexpr int count = 32768;
    std::wstring format = L"text";
    for (int index = 0; index < count; ++index)
        format += L"%131072d";
    std::vector<int> arguments(count);
    CQN_WideStr text = L"old";
    // Passes the vector's storage as the argument list, which works where va_list is a plain
    // pointer and an int fills one slot of four bytes.
    text.FormatV(format.c_str(), reinterpret_cast<va_list>(arguments.data()));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(Format, NeverWritesThroughAnArgument)
{
    // All bits are set, so a write of any width would change the value.
    long long count = -1;
    // %n prints and stores nothing but still uses up its argument; otherwise %d would print the
    // pointer and not 5.
    EXPECT_EQ(Formatted(L"ab%n%d", &count, 5), L"ab5");
    for (const wchar_t* format : {L"ab%hn", L"ab%lln", L"ab%5n", L"ab%I32n", L"ab%wn"})
        Formatted(format, &count);
    EXPECT_EQ(count, -1);
}

} // namespace
