#pragma once

#include <cstddef>
#include <cstdint>

// A source of bytes.
class IQN_StreamRead
{
public:
    // Frees the object in the way that it was allocated.
    virtual void Destroy() = 0;
    virtual bool AtEnd() const = 0;
    virtual std::int64_t Position() const = 0;
    // Answers the number of bytes copied.
    virtual std::size_t ReadBytes(void* buffer, std::size_t size) = 0;
    // Answers the new position, or -1 when the source cannot go there.
    virtual std::int64_t Seek(std::int64_t) { return -1; }

protected:
    virtual ~IQN_StreamRead() = default;
};

// A source that shows its bytes in place, block by block.
class IQN_BufferRead : public IQN_StreamRead
{
public:
    // Makes the next block current, or with `restart` the first. False when none is left.
    virtual bool NextBlock(bool restart) = 0;
    virtual const char* BlockData() const = 0;
    virtual std::size_t BlockLength() const = 0;
    virtual std::int64_t BlockStart() const = 0;
};
