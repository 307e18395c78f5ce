#include "hostlink/super_shared_memory_manager.h"

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kFreeFlagField = 4;
// A chunk is split only when more than this is left for the new chunk's payload.
constexpr int kSmallRemainder = 20;

constexpr std::byte kLastBlock{0};
constexpr std::byte kMoreBlocks{1};

std::byte& ContinuationFlag(const SharedMemoryBlock& block)
{
    return block.bytes().back();
}

} // namespace

USuperSharedMemoryManager::USuperSharedMemoryManager(CString prefix, int headerSize)
    : m_prefix(std::move(prefix)), m_headerSize(headerSize)
{
    init();
}

UMemoryManager::Address USuperSharedMemoryManager::allocate(std::int64_t size)
{
    if (size <= 0 || size > kMaxAllocation)
        return 0;

    std::optional<Chunk> fit = firstChunk();
    while (fit && !(fit->free && fit->size >= size))
        fit = getNextBlock(*fit);
    Chunk chunk = fit ? *fit : addBlock();

    const auto remainder = static_cast<std::int32_t>(chunk.size - size - kChunkHeaderSize);
    if (remainder > kSmallRemainder) {
        chunk.size = static_cast<std::int32_t>(size);
        // The new header comes first, so that the chain stays whole if this process is killed here.
        writeChunk({.start = chunk.end(), .size = remainder, .free = true});
    }
    chunk.free = false;
    writeChunk(chunk);
    return chunk.payload();
}

bool USuperSharedMemoryManager::deallocate(Address payload)
{
    const std::optional<Allocation> allocation = findAllocation(payload);
    if (allocation)
        release(*allocation);
    return allocation.has_value();
}

UMemoryManager::Address USuperSharedMemoryManager::reallocate(Address payload, std::int64_t size)
{
    const std::optional<Allocation> old = findAllocation(payload);
    if (!old)
        return allocate(size);

    release(*old);
    try {
        return allocate(size);
    } catch (...) {
        // Nothing but one of these two headers has been written.
        writeChunk(old->chunk);
        if (old->previous)
            writeChunk(*old->previous);
        throw;
    }
}

UMemoryManager::Address USuperSharedMemoryManager::offsetAddress(Address base, std::int64_t offset)
{
    const Address target = base + offset;
    if (target < m_headerSize || !reaches(target))
        throw std::runtime_error(kOffsetError);
    return target;
}

std::span<std::byte> USuperSharedMemoryManager::bytesAt(Address address, std::int64_t size)
{
    const std::int64_t position = address % kUsableSize;
    if (address < 0 || size < 0 || size > kUsableSize - position || !reaches(address))
        throw std::runtime_error(kOffsetError);
    return m_blocks[address / kUsableSize].bytes().subspan(position, size);
}

// Later mappings are attached when something leads to them.
void USuperSharedMemoryManager::init()
{
    m_blocks.emplace_back(nextBlockName(), SharedMemoryBlock::Access::CreateOrOpen);
    if (!m_blocks.front().alreadyExisted())
        writeChunk({.start = m_headerSize, .size = kMaxAllocation - m_headerSize, .free = true});
}

CString USuperSharedMemoryManager::nextBlockName() const
{
    constexpr int kHexadecimal = 16;
    wchar_t number[2 * sizeof(unsigned long) + 1];
    return m_prefix + _ultow(m_blocks.size(), number, kHexadecimal);
}

UMemoryManager::Address USuperSharedMemoryManager::attachedEnd() const
{
    return static_cast<Address>(m_blocks.size()) * kUsableSize;
}

bool USuperSharedMemoryManager::reaches(Address address)
{
    if (address >= attachedEnd())
        attachBlocks();
    return address < attachedEnd();
}

void USuperSharedMemoryManager::attachBlocks()
{
    // A mapping goes with the last process that held it. Creating it anew would only hide the loss.
    while (ContinuationFlag(m_blocks.back()) != kLastBlock)
        m_blocks.emplace_back(nextBlockName(), SharedMemoryBlock::Access::OpenExisting);
}

USuperSharedMemoryManager::Chunk USuperSharedMemoryManager::addBlock()
{
    const Chunk chunk{.start = attachedEnd(), .size = kMaxAllocation, .free = true};
    std::byte& flag = ContinuationFlag(m_blocks.back());

    m_blocks.emplace_back(nextBlockName(), SharedMemoryBlock::Access::CreateOrOpen);
    ContinuationFlag(m_blocks.back()) = kLastBlock;
    writeChunk(chunk);
    // Only now is there something for the others to find.
    flag = kMoreBlocks;
    return chunk;
}

USuperSharedMemoryManager::Chunk USuperSharedMemoryManager::readChunk(Address start)
{
    const std::int64_t room = kMaxAllocation - start % kUsableSize;
    const std::int32_t size = room > 0 ? readInt(start) : 0;
    if (size <= 0 || size > room)
        throw std::runtime_error(kChunkError);
    return {.start = start, .size = size, .free = readInt(start + kFreeFlagField) != 0};
}

void USuperSharedMemoryManager::writeChunk(const Chunk& chunk)
{
    writeInt(chunk.start, chunk.size);
    writeInt(chunk.start + kFreeFlagField, chunk.free);
}

USuperSharedMemoryManager::Chunk USuperSharedMemoryManager::firstChunk()
{
    // Whoever created the first mapping has not set it up.
    if (readInt(m_headerSize) == 0)
        throw std::runtime_error(kFirstChunkError);
    return readChunk(m_headerSize);
}

// Every size is positive, so a walk only goes forwards and comes to an end.
std::optional<USuperSharedMemoryManager::Chunk> USuperSharedMemoryManager::getNextBlock(const Chunk& chunk)
{
    if (!reaches(chunk.end()))
        return std::nullopt;
    return readChunk(chunk.end());
}

std::optional<USuperSharedMemoryManager::Allocation> USuperSharedMemoryManager::findAllocation(
    Address payload)
{
    std::optional<Chunk> previous;
    std::optional<Chunk> chunk = firstChunk();
    while (chunk && chunk->payload() < payload) {
        previous = chunk->endsMapping() ? std::nullopt : chunk;
        chunk = getNextBlock(*chunk);
    }
    if (!chunk || chunk->payload() != payload || chunk->free)
        return std::nullopt;
    return Allocation{.chunk = *chunk, .previous = previous};
}

void USuperSharedMemoryManager::release(const Allocation& allocation)
{
    const auto& [chunk, previous] = allocation;
    Chunk merged = previous && previous->free ? *previous : chunk;
    Address end = chunk.end();
    if (!chunk.endsMapping()) {
        const Chunk next = readChunk(end);
        if (next.free)
            end = next.end();
    }
    merged.size = static_cast<std::int32_t>(end - merged.payload());
    merged.free = true;
    writeChunk(merged);
}
