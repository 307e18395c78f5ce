#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// All that the runtime errors of this layer ever say.
constexpr char kMappingError[] = "Could not create shared memory block.";
constexpr char kFirstChunkError[] = "getFirstBlock failed.";
constexpr char kOffsetError[] = "offsetAddress failed.";
constexpr char kChunkError[] =
    "getNextBlock Could not figure out block belongs to which shared memory block.";

// A heap that other processes write too, so that nothing read from it can be trusted. An address is
// therefore a position in the heap and not a pointer: the one way to its bytes is through a check.
class UMemoryManager
{
public:
    using Address = std::int64_t;

    virtual ~UMemoryManager() = default;

    // 0 for a size that no chunk can have.
    virtual Address allocate(std::int64_t size) = 0;
    // False when nothing is allocated at the address.
    virtual bool deallocate(Address payload) = 0;
    // Frees, then allocates, and keeps the old allocation when that throws. No content is carried over.
    virtual Address reallocate(Address payload, std::int64_t size) = 0;

    // The heap begins with a header, which is its user's to fill.
    virtual Address getFirstBlock() const = 0;
    virtual int headerSize() const = 0;

    virtual Address offsetAddress(Address base, std::int64_t offset) = 0;
    virtual std::int64_t addressOffset(Address target, Address base) const = 0;

    // Throws unless all of the bytes lie in the heap, side by side.
    virtual std::span<std::byte> bytesAt(Address address, std::int64_t size) = 0;

    // Nothing in the heap is aligned, hence the copies.
    std::int32_t readInt(Address address)
    {
        std::int32_t value = 0;
        std::memcpy(&value, bytesAt(address, sizeof value).data(), sizeof value);
        return value;
    }

    void writeInt(Address address, std::int32_t value)
    {
        std::memcpy(bytesAt(address, sizeof value).data(), &value, sizeof value);
    }
};
