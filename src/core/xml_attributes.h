#pragma once

#include "core/xml_storage.h"

struct CXML_Attribute
{
    CXML_Name name;
    CQN_WideView value;
};

// The attributes of one element. A new name goes to the end; a new value does not move one.
class CXML_AttrList
{
public:
    std::span<const CXML_Attribute> Items() const { return m_attributes.Items(); }

    // The first one whose name matches, or null.
    const CXML_Attribute* Find(const CXML_Name& name) const { return Locate(name); }
    // Gives the value to the one that Find answers, or appends a new one.
    void Set(CXML_Storage& storage, const CXML_Name& name, CQN_WideView value);

private:
    CXML_Attribute* Locate(const CXML_Name& name) const;
    CXML_Attribute*& SlotFor(const CXML_Name& name) const;
    void AddToIndex(CXML_Attribute& attribute);
    void RebuildIndex(CXML_Storage& storage);

    CXML_List<CXML_Attribute> m_attributes;
    // A hash table, for long lists only. Every Set searches the list, so without it one start tag with
    // very many attributes would take quadratic time to read.
    std::span<CXML_Attribute*> m_index;
};
