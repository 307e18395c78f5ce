#include "hostlink/raw_mapping.h"

#include <algorithm>

RawMapping::RawMapping(const CString& name) : m_block(name, SharedMemoryBlock::Access::CreateOrOpen) {}

bool RawMapping::Exists(const CString& name)
{
    return static_cast<bool>(UniqueHandle(OpenFileMappingW(FILE_MAP_READ, FALSE, name)));
}

std::string RawMapping::Bytes(int position, int count) const
{
    const auto bytes = m_block.bytes().subspan(position, count);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void RawMapping::Put(int position, std::string_view bytes) const
{
    std::ranges::copy(std::as_bytes(std::span(bytes)),
                      m_block.bytes().subspan(position, bytes.size()).begin());
}

std::string Ints(std::initializer_list<std::int32_t> numbers)
{
    std::string bytes;
    for (const std::int32_t number : numbers) {
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

CString Pattern(int length, int seed)
{
    CString text;
    for (int position = 0; position < length; ++position)
        text += static_cast<wchar_t>(0x400 + (seed * 7 + position) % 251);
    return text;
}
