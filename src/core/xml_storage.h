#pragma once

#include "core/memory.h"
#include "core/raw_array.h"
#include "core/xml_name.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>

class CXML_Node;

// The memory of one XML tree. A large feed has a million small pieces, and asking the heap for each
// would take longer than the parsing does. So they are cut from a few large chunks, never freed singly,
// and released together without any destructor being run. Null or "none" means that memory is short.
class CXML_Storage : public CQN_Object
{
public:
    CXML_Storage() = default;
    ~CXML_Storage();

    template <typename Unit>
    Unit* Allocate(std::size_t count = 1)
    {
        static_assert(alignof(Unit) <= kAlignment);
        if (count > kLargestPiece / sizeof(Unit))
            return nullptr;
        const std::size_t size = (count * sizeof(Unit) + kAlignment - 1) / kAlignment * kAlignment;
        if (size > m_room && !AddChunk(size))
            return nullptr;
        m_room -= size;
        return reinterpret_cast<Unit*>(std::exchange(m_next, m_next + size));
    }

    template <typename Char>
    std::optional<std::basic_string_view<Char>> Copy(std::basic_string_view<Char> text)
    {
        if (text.empty())
            return std::basic_string_view<Char>();
        Char* copy = Allocate<Char>(text.size());
        if (!copy)
            return std::nullopt;
        std::ranges::copy(text, copy);
        return std::basic_string_view<Char>(copy, text.size());
    }

    std::optional<CXML_Name> Copy(const CXML_Name& name);

    // Keeps a tree that was built apart alive for as long as this one.
    bool Adopt(std::unique_ptr<CXML_Node> tree);

private:
    static constexpr std::size_t kAlignment = alignof(void*);
    static constexpr std::size_t kLargestPiece = 0x40000000;

    struct Chunk
    {
        Chunk* previous;
        std::size_t size;
    };

    bool AddChunk(std::size_t leastSize);

    Chunk* m_newest = nullptr;
    std::byte* m_next = nullptr;
    std::size_t m_room = 0;
    CQN_RawArray m_adopted{sizeof(CXML_Node*)};
};

// A growable list of plain records that lives in a tree's storage.
template <typename Item>
class CXML_List
{
public:
    std::span<Item> Items() const { return {m_items, m_size}; }
    std::size_t GetCapacity() const { return m_capacity; }

    // Makes sure that the next Append cannot fail.
    bool Reserve(CXML_Storage& storage)
    {
        if (m_size < m_capacity)
            return true;
        const std::size_t capacity = std::max<std::size_t>(2 * m_capacity, 1);
        Item* items = storage.Allocate<Item>(capacity);
        if (!items)
            return false;
        std::uninitialized_copy_n(m_items, m_size, items);
        m_items = items;
        m_capacity = capacity;
        return true;
    }

    void Append(CXML_Storage& storage, const Item& item)
    {
        if (Reserve(storage))
            std::construct_at(m_items + m_size++, item);
    }

private:
    Item* m_items = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
