#include "core/xml_attributes.h"

#include <functional>

namespace {

constexpr std::size_t kLongestWithoutIndex = 16;
// An attribute takes up to two slots, so the table is never more than half full.
constexpr std::size_t kSlotsPerAttribute = 4;

} // namespace

void CXML_AttrList::Set(CXML_Storage& storage, const CXML_Name& name, CQN_WideView value)
{
    const auto storedValue = storage.Copy(value);
    if (!storedValue)
        return;
    if (CXML_Attribute* existing = Locate(name)) {
        existing->value = *storedValue;
        return;
    }

    const std::size_t oldCapacity = m_attributes.GetCapacity();
    const auto storedName = storage.Copy(name);
    if (!storedName || !m_attributes.Reserve(storage))
        return;
    m_attributes.Append(storage, {*storedName, *storedValue});

    if (m_attributes.GetCapacity() != oldCapacity)
        RebuildIndex(storage);
    else if (!m_index.empty())
        AddToIndex(m_attributes.Items().back());
}

CXML_Attribute* CXML_AttrList::Locate(const CXML_Name& name) const
{
    if (!m_index.empty())
        return SlotFor(name);
    for (CXML_Attribute& attribute : m_attributes.Items()) {
        if (attribute.name.Matches(name))
            return &attribute;
    }
    return nullptr;
}

// The slot of the attribute that matches, or else the free one where it would go.
CXML_Attribute*& CXML_AttrList::SlotFor(const CXML_Name& name) const
{
    const std::hash<CQN_NarrowView> hash;
    std::size_t slot = (hash(name.local) - 2 * hash(name.prefix)) % m_index.size();
    while (m_index[slot] && !m_index[slot]->name.Matches(name))
        slot = (slot + 1) % m_index.size();
    return m_index[slot];
}

// It can be asked for with its prefix and without; an earlier attribute keeps the name that it has.
void CXML_AttrList::AddToIndex(CXML_Attribute& attribute)
{
    for (const CXML_Name& name : {CXML_Name{.local = attribute.name.local}, attribute.name}) {
        if (CXML_Attribute*& slot = SlotFor(name); !slot)
            slot = &attribute;
    }
}

// Without memory for it the list still works, only slower.
void CXML_AttrList::RebuildIndex(CXML_Storage& storage)
{
    if (m_attributes.GetCapacity() <= kLongestWithoutIndex)
        return;

    m_index = {};
    const std::size_t size = m_attributes.GetCapacity() * kSlotsPerAttribute;
    CXML_Attribute** slots = storage.Allocate<CXML_Attribute*>(size);
    if (!slots)
        return;
    m_index = {slots, size};
    std::ranges::fill(m_index, nullptr);
    for (CXML_Attribute& attribute : m_attributes.Items())
        AddToIndex(attribute);
}
