#include "hostlink/raw_mapping.h"
#include "hostlink/shared_memory.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <optional>
#include <random>
#include <set>

namespace {

constexpr char kNoMapping[] = "Could not create shared memory block.";
constexpr char kNoFirstChunk[] = "getFirstBlock failed.";
constexpr char kBadOffset[] = "offsetAddress failed.";
constexpr char kBadChunk[] = "getNextBlock Could not figure out block belongs to which shared memory block.";

// Empty when the work succeeds.
std::string ErrorOf(const auto& work)
{
    try {
        work();
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

// A thread can always take a mutex that it holds, so another one has to try.
bool MutexIsFree()
{
    const auto tryIt = [] {
        const UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, L"Test_mutex"));
        return WaitForSingleObject(mutex.get(), 0) == WAIT_OBJECT_0 && ReleaseMutex(mutex.get());
    };
    return std::async(std::launch::async, tryIt).get();
}

TEST(DamagedDictionary, GivesARuntimeErrorAndReleasesTheMutex)
{
    // With "k" = "abc" the entry is at 20, the key at 40, the value at 54 and the free chunk at 64.
    const struct
    {
        const char* what;
        int position;
        std::int32_t number;
        const char* error;
    } cases[] = {
        {"first entry before the chain", 8, -100, kBadOffset},
        {"first entry behind the chain", 8, 5000, kBadOffset},
        {"entry across the end of the mapping", 8, 4085, kBadOffset},
        {"key far away", 20, INT_MAX, kBadOffset},
        {"value far before", 24, INT_MIN, kBadOffset},
        {"next entry in the header", 28, -20, kBadOffset},
        {"negative count", 40, -1, kBadOffset},
        {"count whose size wraps round", 54, INT_MAX, kBadOffset},
        {"count one beyond the mapping", 54, 2019, kBadOffset},
        {"first chunk never written", 12, 0, kNoFirstChunk},
        {"chunk that leads to itself", 32, -8, kBadChunk},
        {"chunk one byte too long", 64, 4024, kBadChunk},
        {"chunk that leaves no room for a header", 64, 4020, kBadChunk},
        {"flag without a mapping", 4092, 1 << 24, kNoMapping},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        USharedMemory store(L"Test");
        store.setValue(L"k", L"abc");
        RawMapping(L"Test_sm0").Put(damage.position, Ints({damage.number}));

        EXPECT_EQ(ErrorOf([&] {
                      store.getValue(L"k");
                      store.setValue(L"new", Pattern(2041));
                  }),
                  damage.error);
        EXPECT_TRUE(MutexIsFree());
        EXPECT_FALSE(RawMapping::Exists(L"Test_sm1"));
    }
}

TEST(DamagedDictionary, EndsAWalkRoundACycleOfEntries)
{
    USharedMemory store(L"Test");
    store.setValue(L"k", L"abc");
    store.setValue(L"l", L"abc");
    // The second entry, at 72, leads back to the first.
    RawMapping(L"Test_sm0").Put(80, Ints({-52}));

    EXPECT_EQ(ErrorOf([&] { store.getValue(L"absent"); }), kBadOffset);
}

TEST(DamagedDictionary, ReportsAMappingThatWentWithItsLastHolder)
{
    USharedMemory store(L"Test");
    store.setValue(L"near", L"here");
    USharedMemory(L"Test").setValue(L"far", Pattern(2041));

    EXPECT_EQ(ErrorOf([&] { store.getValue(L"far"); }), kNoMapping);
    store.setValue(L"near", L"still here");
    EXPECT_EQ(store.getValue(L"near"), L"still here");
}

TEST(DamagedDictionary, SurvivesTenThousandRandomOnes)
{
    USharedMemory holder(L"Test");
    for (int number = 0; number < 6; ++number)
        holder.setValue(std::to_wstring(number), Pattern(number % 3 ? number : 2041));
    const RawMapping mappings[] = {RawMapping(L"Test_sm0"), RawMapping(L"Test_sm1"), RawMapping(L"Test_sm2")};
    const std::string sound[] = {mappings[0].Bytes(), mappings[1].Bytes(), mappings[2].Bytes()};

    std::mt19937 random(4);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto damage = [&] {
        // The entries and most chunk headers are near the start of the first mapping.
        const bool inFirst = below(4) > 0;
        const int position = below(10) == 0 ? 4092 : 2 * below(inFirst ? 150 : 6);
        const std::int32_t numbers[] = {
            0, INT_MIN, INT_MAX, below(200) - 100, below(30000) - 15000, static_cast<std::int32_t>(random())};
        mappings[inFirst ? 0 : 1 + below(2)].Put(position, Ints({numbers[below(std::size(numbers))]}));
    };

    std::set<std::string> outcomes;
    std::optional<USharedMemory> store;
    for (int round = 0; round < 10000; ++round) {
        // Opening costs more than all the rest, so most rounds meet the damage with the chain attached.
        if (round % 10 == 0)
            store.reset();
        for (std::size_t number = 0; number < std::size(mappings); ++number)
            mappings[number].Put(0, sound[number]);
        for (int count = 1 + below(4); count > 0; --count)
            damage();
        if (!store)
            store.emplace(L"Test");

        outcomes.insert(ErrorOf([&] {
            store->setValue(std::to_wstring(below(8)), std::wstring(below(2042), L'x'));
            store->getValue(std::to_wstring(below(8)));
        }));
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"", kNoMapping, kNoFirstChunk, kBadOffset, kBadChunk}));
    EXPECT_TRUE(MutexIsFree());
}

} // namespace
