/*
 * Checks how the core library's allocator, its array of fixed-size units and its byte buffer grow,
 * fill new space and behave when memory runs out. HeapProbe stands between the allocator and the
 * system functions, counts the requests and refuses a chosen one. The array deals in untyped
 * pointers, so two helpers read and write its units as int.
 */
#include "core/byte_buffer.h"
#include "core/raw_array.h"
#include "heap_probe.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <vector>

using testing::ElementsAre;

namespace {

std::vector<int> ValuesOf(const CQN_RawArray& array)
{
    const int* first = static_cast<const int*>(array.GetAt(0));
    return {first, first + array.GetSize()};
}

// Writes just the first of the new units, so the others show what the array itself put there. A
// failed assertion leaves this helper but not the calling test.
void Insert(CQN_RawArray& array, int index, int count, int firstValue)
{
    int* space = static_cast<int*>(array.InsertSpaceAt(index, count));
    ASSERT_NE(space, nullptr);
    *space = firstValue;
}

TEST(Containers, EmptyAndOversizedRequestsNeverReachTheHeap)
{
    const HeapProbe heap;
    EXPECT_EQ(QN_MemAlloc(0, 4), nullptr);
    EXPECT_EQ(QN_MemAlloc(4, 0), nullptr);
    // The product is 2^31, one more than INT_MAX. In the next call it is 2^32 + 4, which a 32-bit
    // product would take for 4.
    EXPECT_EQ(QN_MemAlloc(0x40000000, 2), nullptr);
    EXPECT_EQ(QN_MemRealloc(nullptr, 0x40000001, 4), nullptr);
    EXPECT_EQ(heap.Requests(), 0);
}

TEST(Containers, NewUnitsOfAnArrayAreZero)
{
    CQN_RawArray array(sizeof(int));
    Insert(array, 0, 1, 1);
    // Index 2 lies beyond the single unit, so the gap is filled: 1, 0, 2. Two units inserted at
    // the front then give 3, 0, 1, 0, 2.
    Insert(array, 2, 1, 2);
    Insert(array, 0, 2, 3);
    EXPECT_THAT(ValuesOf(array), ElementsAre(3, 0, 1, 0, 2));
    EXPECT_EQ(array.GetAt(5), nullptr);
    EXPECT_EQ(array.GetAt(-1), nullptr);

    CQN_RawArray copy(sizeof(int));
    // Units cut off by SetSize(1) must come back as zeros, not as the old 0 and 1.
    ASSERT_TRUE(copy.Assign(array) && copy.SetSize(1) && copy.SetSize(3));
    EXPECT_THAT(ValuesOf(copy), ElementsAre(3, 0, 0));
}

TEST(Containers, GrowthLeavesRoomForMore)
{
    CQN_RawArray array(sizeof(int));
    ASSERT_TRUE(array.SetSize(10) && array.SetSize(11));
    // Ten grown by a half is 15. A jump to 40 is beyond such a step and gets exactly 40, and an
    // explicit step of 100 gives 40 + 100.
    EXPECT_EQ(array.GetCapacity(), 15);
    ASSERT_TRUE(array.SetSize(40));
    EXPECT_EQ(array.GetCapacity(), 40);
    ASSERT_TRUE(array.SetSize(41, 100));
    EXPECT_EQ(array.GetCapacity(), 140);

    CQN_ByteBuffer buffer;
    // A null source still adds 1000 bytes to the size, so 100 more no longer fit in 1024.
    ASSERT_TRUE(buffer.AppendBytes(nullptr, 1000));
    EXPECT_EQ(buffer.GetCapacity(), 1024u);
    ASSERT_TRUE(buffer.EnsureSpace(100));
    EXPECT_EQ(buffer.GetCapacity(), 1280u);
}

TEST(Containers, AnArrayKeepsItsContentWhenItCannotGrow)
{
    HeapProbe heap;
    CQN_RawArray array(sizeof(int));
    Insert(array, 0, 2, 7);
    // Two units are in use, so the new size would overflow an int; this must be refused without
    // touching them.
    EXPECT_EQ(array.InsertSpaceAt(0, INT_MAX), nullptr);
    EXPECT_EQ(array.InsertSpaceAt(INT_MAX, 1), nullptr);
    EXPECT_EQ(array.InsertSpaceAt(INT_MAX, INT_MAX), nullptr);
    heap.FailAfter(0);
    EXPECT_EQ(array.InsertSpaceAt(0, 1), nullptr);
    EXPECT_THAT(ValuesOf(array), ElementsAre(7, 0));

    // Unlike InsertSpaceAt, a failed SetSize empties the array and frees its block, though the
    // array itself is still alive.
    EXPECT_FALSE(array.SetSize(INT_MAX));
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(heap.LiveBlocks(), 0);
}

TEST(Containers, ABufferKeepsItsContentWhenItCannotGrow)
{
    HeapProbe heap;
    CQN_ByteBuffer buffer;
    ASSERT_TRUE(buffer.Append(L"ab") && buffer.Append(L'c'));
    EXPECT_FALSE(buffer.EnsureSpace(INT_MAX));
    // The three units take 6 bytes, and SIZE_MAX - 2 + 6 wraps around to 3, which would seem to
    // fit.
    EXPECT_FALSE(buffer.EnsureSpace(SIZE_MAX - 2));
    heap.FailAfter(0);
    EXPECT_FALSE(buffer.AppendBytes(nullptr, 1000));
    EXPECT_EQ(buffer.Units(), L"abc");
}

} // namespace
