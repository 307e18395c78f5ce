/*
 * Builds and queries the element tree, whose names and texts are kept in a CXML_Storage. An
 * element that began as a root brings its own, while NewElement places the parser's elements in
 * the one their parent uses. Tags and texts are copied into the storage first, and a failed copy
 * leaves the node as it was.
 */
#include "core/xml_node.h"

// m_storage is read from m_ownStorage, so the class must go on declaring m_ownStorage first.
CXML_Node::CXML_Node() : m_ownStorage(new CXML_Storage), m_storage(m_ownStorage.get()) {}

CXML_Node::CXML_Node(CQN_NarrowView prefix, CQN_NarrowView tag) : CXML_Node()
{
    SetTagParts(prefix, tag);
}

CXML_Node::CXML_Node(CQN_NarrowView qualifiedTag) : CXML_Node()
{
    SetTag(qualifiedTag);
}

// Takes the name's views as they are, so their bytes must already lie in the parent's storage.
CXML_Node::CXML_Node(CXML_Node& parent, const CXML_Name& storedName)
    : m_storage(parent.m_storage), m_parent(&parent), m_name(storedName)
{
}

CQN_NarrowStr CXML_Node::GetTag(bool qualified) const
{
    const CQN_NarrowView prefix = m_name.prefix;
    if (!qualified || prefix.empty())
        return m_name.local;

    CQN_NarrowStr tag;
    // Without room for the whole tag the answer is empty, not a piece of it.
    if (tag.GetBuffer(prefix.size() + 1 + m_name.local.size())) {
        for (const CQN_NarrowView piece : {prefix, CQN_NarrowView(":"), m_name.local})
            tag.AppendView(piece);
    }
    return tag;
}

CXML_Node* CXML_Node::GetChild(int index) const
{
    return ChildAt(index).element;
}

CXML_Node* CXML_Node::FindChild(CQN_NarrowView prefix, CQN_NarrowView tag, int n) const
{
    if (n < 0)
        return nullptr;
    // n counts down on matches only: with n = 1 the first match is passed over and the second is
    // answered.
    for (const Child& child : m_children.Items()) {
        if (child.element && child.element->m_name.Matches({prefix, tag}) && n-- == 0)
            return child.element;
    }
    return nullptr;
}

CQN_WideView CXML_Node::TextView(int index) const
{
    const CXML_TextNode* node = ChildAt(index).text;
    return node ? node->text : CQN_WideView();
}

bool CXML_Node::GetAttribute(CQN_NarrowView name, CQN_WideStr& value) const
{
    const CXML_Attribute* attribute = FindAttribute(name);
    if (attribute)
        value.AssignView(attribute->value);
    return attribute != nullptr;
}

CQN_WideStr CXML_Node::GetAttributeValue(CQN_NarrowView name) const
{
    CQN_WideStr value;
    // A missing attribute and one with an empty value look alike here; HasAttribute tells them
    // apart.
    GetAttribute(name, value);
    return value;
}

bool CXML_Node::HasAttribute(CQN_NarrowView name) const
{
    return FindAttribute(name) != nullptr;
}

void CXML_Node::SetTag(CQN_NarrowView qualifiedTag)
{
    const CXML_Name name = CXML_Name::Split(qualifiedTag);
    SetTagParts(name.prefix, name.local);
}

void CXML_Node::SetTagParts(CQN_NarrowView prefix, CQN_NarrowView tag)
{
    if (m_storage)
        m_name = m_storage->Copy(CXML_Name{prefix, tag}).value_or(m_name);
}

void CXML_Node::SetAttribute(CQN_NarrowView name, CQN_WideView value)
{
    StoreAttribute(CXML_Name::Split(name), value);
}

void CXML_Node::AppendChild(XmlTree element)
{
    // The pointer is kept because Adopt takes the element over. Room in the list is reserved
    // before that, so that an adopted element does not fail to become a child.
    CXML_Node* const child = element.get();
    if (!child || !m_storage || !m_children.Reserve(*m_storage) || !m_storage->Adopt(std::move(element)))
        return;
    child->m_parent = this;
    m_children.Append(*m_storage, {.element = child});
}

void CXML_Node::AppendText(CQN_WideView text, bool isCData)
{
    if (!m_storage)
        return;
    CXML_TextNode* const node = m_storage->Allocate<CXML_TextNode>();
    const auto stored = m_storage->Copy(text);
    if (node && stored)
        m_children.Append(*m_storage, {.text = std::construct_at(node, isCData, *stored)});
}

// An element in this one's storage that is not yet among its children. Null when memory is short.
CXML_Node* CXML_Node::NewElement(const CXML_Name& name)
{
    void* const memory = m_storage->Allocate<CXML_Node>();
    const auto stored = m_storage->Copy(name);
    return memory && stored ? ::new (memory) CXML_Node(*this, *stored) : nullptr;
}

void CXML_Node::StoreAttribute(const CXML_Name& name, CQN_WideView value)
{
    if (!m_attributes) {
        CXML_AttrList* const list = m_storage ? m_storage->Allocate<CXML_AttrList>() : nullptr;
        if (!list)
            return;
        m_attributes = std::construct_at(list);
    }
    // m_storage cannot be null here, since the list itself was allocated from it.
    m_attributes->Set(*m_storage, name, value);
}

const CXML_Attribute* CXML_Node::FindAttribute(CQN_NarrowView name) const
{
    return m_attributes ? m_attributes->Find(CXML_Name::Split(name)) : nullptr;
}

CXML_Node::Child CXML_Node::ChildAt(int index) const
{
    // Both pointers of Child{} are null, so GetChild and TextView need no range check of their
    // own.
    return index >= 0 && index < ChildCount() ? m_children.Items()[index] : Child{};
}
