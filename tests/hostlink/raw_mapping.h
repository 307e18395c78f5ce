#pragma once

#include "framework/text.h"
#include "hostlink/shared_memory_block.h"

#include <cstdint>
#include <string>
#include <string_view>

// One mapping as a host with code of its own sees it: by its full name, byte for byte.
class RawMapping
{
public:
    // Creates the mapping, full of zeros, when there is none.
    explicit RawMapping(const CString& name);

    static bool Exists(const CString& name);

    std::string Bytes(int position = 0, int count = SharedMemoryBlock::kSize) const;
    void Put(int position, std::string_view bytes) const;

private:
    SharedMemoryBlock m_block;
};

// The four little-endian bytes of each number.
std::string Ints(std::initializer_list<std::int32_t> numbers);

// A text of that length in which a misplaced or missing piece shows.
CString Pattern(int length, int seed = 0);
