#include "core/xml_storage.h"

#include "core/xml_node.h"

namespace {

// Chunks double between these sizes, so a small tree stays small and a large one needs few.
constexpr std::size_t kFirstChunk = 256;
constexpr std::size_t kLargestChunk = 256 * 1024;

} // namespace

CXML_Storage::~CXML_Storage()
{
    for (int index = 0; index < m_adopted.GetSize(); ++index)
        delete *static_cast<CXML_Node**>(m_adopted.GetAt(index));
    while (m_newest)
        QN_MemFree(std::exchange(m_newest, m_newest->previous));
}

std::optional<CXML_Name> CXML_Storage::Copy(const CXML_Name& name)
{
    const auto prefix = Copy(name.prefix);
    const auto local = Copy(name.local);
    if (!prefix || !local)
        return std::nullopt;
    return CXML_Name{*prefix, *local};
}

bool CXML_Storage::Adopt(XmlTree tree)
{
    auto* slot = static_cast<CXML_Node**>(m_adopted.InsertSpaceAt(m_adopted.GetSize(), 1));
    if (slot)
        *slot = tree.release();
    return slot != nullptr;
}

bool CXML_Storage::AddChunk(std::size_t leastSize)
{
    const std::size_t size =
        std::max(leastSize, m_newest ? std::min(2 * m_newest->size, kLargestChunk) : kFirstChunk);
    void* memory = QN_MemAlloc(sizeof(Chunk) + size, 1);
    if (!memory)
        return false;
    m_newest = new (memory) Chunk{m_newest, size};
    m_next = reinterpret_cast<std::byte*>(m_newest + 1);
    m_room = size;
    return true;
}
