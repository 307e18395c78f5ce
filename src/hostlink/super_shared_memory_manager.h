#pragma once

#include "framework/text.h"
#include "hostlink/memory_manager.h"
#include "hostlink/shared_memory_block.h"

#include <optional>
#include <vector>

// A first-fit heap in a chain of mappings, which grows as needed. The last byte of a mapping tells
// whether another follows; the other bytes of all mappings are numbered through, and those numbers are
// the addresses. Each mapping is tiled with chunks: a size, a flag for "free", and the payload.
//
// The caller keeps other processes out for the length of each call, the constructor included.
class USuperSharedMemoryManager final : public UMemoryManager
{
public:
    static constexpr int kUsableSize = SharedMemoryBlock::kSize - 1;
    static constexpr int kChunkHeaderSize = 8;
    static constexpr int kMaxAllocation = kUsableSize - kChunkHeaderSize;

    // The mappings are named by the prefix and their number.
    USuperSharedMemoryManager(CString prefix, int headerSize);

    Address allocate(std::int64_t size) override;
    bool deallocate(Address payload) override;
    Address reallocate(Address payload, std::int64_t size) override;
    Address getFirstBlock() const override { return 0; }
    int headerSize() const override { return m_headerSize; }
    Address offsetAddress(Address base, std::int64_t offset) override;
    std::int64_t addressOffset(Address target, Address base) const override { return target - base; }
    std::span<std::byte> bytesAt(Address address, std::int64_t size) override;

private:
    // A copy of a chunk's header that has been checked.
    struct Chunk
    {
        Address start;
        std::int32_t size;
        bool free;

        Address payload() const { return start + kChunkHeaderSize; }
        Address end() const { return payload() + size; }
        bool endsMapping() const { return end() % kUsableSize == 0; }
    };

    struct Allocation
    {
        Chunk chunk;
        // None at the start of a mapping.
        std::optional<Chunk> previous;
    };

    void init();
    CString nextBlockName() const;
    Address attachedEnd() const;
    bool reaches(Address address);
    void attachBlocks();
    Chunk addBlock();

    Chunk readChunk(Address start);
    void writeChunk(const Chunk& chunk);
    Chunk firstChunk();
    std::optional<Chunk> getNextBlock(const Chunk& chunk);
    std::optional<Allocation> findAllocation(Address payload);
    void release(const Allocation& allocation);

    CString m_prefix;
    int m_headerSize;
    std::vector<SharedMemoryBlock> m_blocks;
};
