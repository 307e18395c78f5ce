#include "hostlink/shared_memory.h"

#include "hostlink/raw_mapping.h"
#include "hostlink/super_shared_memory_manager.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace std::string_literals;

namespace {

TEST(SharedMemory, WritesTheBytesThatTheHostExpects)
{
    USharedMemory store(L"Test");
    ASSERT_TRUE(RawMapping::Exists(L"Test_sm0"));
    const RawMapping first(L"Test_sm0");
    EXPECT_EQ(first.Bytes(), Ints({0, 0, 0, 4075, 1}) + std::string(4076, '\0'));

    store.setValue(L"k", L"a\x20AC"
                         L"c");
    EXPECT_EQ(first.Bytes(0, 72),
              "\0\0\0\0\0\0\0\0\x0C\0\0\0"                       // the header
              "\x0C\0\0\0\0\0\0\0\x14\0\0\0\x22\0\0\0\0\0\0\0"   // the entry
              "\x06\0\0\0\0\0\0\0\x01\0\0\0k\0"                  // the key
              "\x0A\0\0\0\0\0\0\0\x03\0\0\0\x61\0\xAC\x20\x63\0" // the value
              "\xB7\x0F\0\0\x01\0\0\0"s);                        // the 4023 bytes that are left

    store.setValue(L"K", L"");
    EXPECT_EQ(first.Bytes(20, 12), Ints({20, 34, 52}));
    EXPECT_EQ(first.Bytes(64, 54), Ints({12, 0, 20, 34, 0, 6, 0, 1}) + "K\0"s + Ints({4, 0, 0, 3977, 1}));
}

TEST(SharedMemory, TakesOverADictionaryThatTheHostMade)
{
    // The strings lie before their entry, and the host has its own idea of "true".
    const RawMapping first(L"Test_sm0");
    first.Put(0, "reserved" + Ints({42}) + Ints({8, 0, 2}) + "h\0i\0"s + Ints({6, 0, 1}) + "k\0"s
                     + Ints({12, 0, -14, -30, 0}) + Ints({4025, -1}));

    USharedMemory store(L"Test");
    EXPECT_EQ(store.getValue(L"k"), L"hi");
    EXPECT_EQ(store.getValue(L"K"), L"");

    store.setValue(L"k", L"long");
    EXPECT_EQ(first.Bytes(0, 20), "reserved" + Ints({42, 8, 1}));
    EXPECT_EQ(first.Bytes(50, 40), Ints({-14, 20, 0, 12, 0, 4}) + "l\0o\0n\0g\0"s + Ints({4005, 1}));
}

TEST(SharedMemory, SplitsAChunkOnlyWhenMoreThanTwentyBytesRemain)
{
    USuperSharedMemoryManager heap(L"Test_sm", 12);
    const RawMapping first(L"Test_sm0");

    EXPECT_EQ(heap.allocate(4047), 20);
    EXPECT_EQ(first.Bytes(12, 8), Ints({4075, 0}));
    EXPECT_TRUE(heap.deallocate(20));
    EXPECT_FALSE(heap.deallocate(20));

    EXPECT_EQ(heap.allocate(4046), 20);
    EXPECT_EQ(first.Bytes(12, 8), Ints({4046, 0}));
    EXPECT_EQ(first.Bytes(4066, 8), Ints({21, 1}));
}

TEST(SharedMemory, MergesFreeNeighboursWithinAMappingOnly)
{
    USuperSharedMemoryManager heap(L"Test_sm", 12);
    const auto left = heap.allocate(100);
    const auto middle = heap.allocate(100);
    const auto right = heap.allocate(3859);
    const auto beyond = heap.allocate(100);
    ASSERT_EQ(beyond, 4095 + 8);

    for (const auto payload : {left, right, beyond, middle})
        EXPECT_TRUE(heap.deallocate(payload));
    EXPECT_EQ(RawMapping(L"Test_sm0").Bytes(12, 8), Ints({4075, 1}));
    EXPECT_EQ(RawMapping(L"Test_sm1").Bytes(0, 8), Ints({4087, 1}));
}

TEST(SharedMemory, FreesTheOldValueBeforeItAllocatesTheNew)
{
    USharedMemory store(L"Test");
    store.setValue(L"k", Pattern(2000, 1));
    store.setValue(L"k", Pattern(2010, 2));

    EXPECT_EQ(RawMapping(L"Test_sm0").Bytes(46, 12), Ints({4041, 0, 2010}));
    EXPECT_FALSE(RawMapping::Exists(L"Test_sm1"));
}

TEST(SharedMemory, GrowsByMappingsNumberedInHexadecimal)
{
    USharedMemory store(L"Test");
    USharedMemory reader(L"Test");
    for (int number = 1; number <= 16; ++number)
        store.setValue(std::to_wstring(number), Pattern(2041, number));

    for (const wchar_t* name : {L"Test_sm1", L"Test_sm9", L"Test_sma", L"Test_smf"})
        EXPECT_EQ(RawMapping(name).Bytes(4095, 1), "\x01") << name;
    const RawMapping last(L"Test_sm10");
    EXPECT_EQ(last.Bytes(0, 12), Ints({4087, 0, 2041}));
    EXPECT_EQ(last.Bytes(4095, 1), "\0"s);
    EXPECT_FALSE(RawMapping::Exists(L"Test_sm11"));
    // From byte 20 of one mapping to byte 8 of the next, not counting the flag between them.
    EXPECT_EQ(RawMapping(L"Test_sm0").Bytes(24, 4), Ints({4083}));
    EXPECT_EQ(reader.getValue(L"16"), Pattern(2041, 16));
}

TEST(SharedMemory, AgreesWithAMapThroughManyChangesFromTwoSides)
{
    USharedMemory stores[] = {USharedMemory(L"Test"), USharedMemory(L"Test")};
    std::map<CString, CString> expected;
    std::mt19937 random(1);
    const auto anyKey = [&] { return Pattern(random() % 20); };

    for (int step = 0; step < 1000; ++step) {
        const CString key = anyKey();
        expected[key] = Pattern(random() % (step % 2 ? 30 : 2042), step);
        stores[random() % 2].setValue(key, expected[key]);

        const CString other = anyKey();
        ASSERT_EQ(stores[random() % 2].getValue(other), expected[other]) << "step " << step;
    }
    EXPECT_FALSE(RawMapping::Exists(L"Test_sm14")) << "freed room is not used again";
}

TEST(SharedMemory, RefusesATextThatIsTooLongBeforeAnythingChanges)
{
    USharedMemory store(L"Test");
    store.setValue(L"k", L"old");
    const RawMapping first(L"Test_sm0");
    const std::string before = first.Bytes();

    EXPECT_THROW(store.setValue(L"k", Pattern(2042)), std::length_error);
    EXPECT_THROW(store.setValue(L"new", Pattern(2042)), std::length_error);
    EXPECT_THROW(store.setValue(Pattern(2042), L"v"), std::length_error);
    EXPECT_EQ(first.Bytes(), before);
    EXPECT_FALSE(RawMapping::Exists(L"Test_sm1"));

    store.setValue(Pattern(2041), Pattern(2041, 1));
    EXPECT_EQ(store.getValue(Pattern(2041)), Pattern(2041, 1));
}

TEST(SharedMemory, StaysAsItWasWhenItCannotGrow)
{
    USharedMemory store(L"Test");
    store.setValue(L"k", L"old");
    const RawMapping first(L"Test_sm0");
    const std::string before = first.Bytes();
    // Kernel objects of all kinds share their names.
    UniqueHandle squatter(CreateEventW(nullptr, FALSE, FALSE, L"Test_sm1"));

    EXPECT_THROW(store.setValue(L"k", Pattern(2041)), std::runtime_error);
    EXPECT_EQ(first.Bytes(), before);

    EXPECT_THROW(store.setValue(L"new", Pattern(2041)), std::runtime_error);
    EXPECT_EQ(first.Bytes(0, 72), before.substr(0, 72)) << "the entry and its key were not given back";
    EXPECT_EQ(first.Bytes(4095, 1), "\0"s);

    squatter.reset();
    store.setValue(L"new", Pattern(2041));
    EXPECT_EQ(store.getValue(L"k"), L"old");
}

TEST(SharedMemory, DoesNotOpenWithoutItsMutex)
{
    const UniqueHandle squatter(CreateEventW(nullptr, FALSE, FALSE, L"Test_mutex"));
    EXPECT_THROW(USharedMemory(L"Test"), std::runtime_error);
}

} // namespace
