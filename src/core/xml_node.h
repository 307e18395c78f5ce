#pragma once

#include "core/memory.h"
#include "core/narrow_str.h"
#include "core/wide_str.h"
#include "core/xml_attributes.h"

#include <memory>

class CXML_Node;
class CQN_Utf8Builder;

// A root element, which owns all that is below it.
using XmlTree = std::unique_ptr<CXML_Node>;

struct CXML_TextNode
{
    bool isCData;
    CQN_WideView text;
};

// An XML element: a name, attributes, and children that are elements or texts. Names are UTF-8 and are
// compared as exact bytes. What cannot be stored for lack of memory is left out whole. Several threads
// may read one tree as long as none changes it.
class CXML_Node : public CQN_Object
{
public:
    // Reads UTF-8 and reports no errors: of a broken document it keeps what it can, which may be nothing.
    static XmlTree ParseBuffer(const void* bytes, std::size_t size);

    CXML_Node();
    CXML_Node(CQN_NarrowView prefix, CQN_NarrowView tag);
    explicit CXML_Node(CQN_NarrowView qualifiedTag);

    CXML_Node* GetParent() const { return m_parent; }
    CQN_NarrowStr GetTag(bool qualified = false) const;
    // The tag without its prefix and without a copy; valid as long as the tree.
    CQN_NarrowView TagView() const { return m_name.local; }

    // The parser read the element's end. For a root, this tells a whole document from one that is cut off.
    bool IsClosed() const { return m_closed; }

    // Indexes count elements and texts together.
    int ChildCount() const { return static_cast<int>(m_children.Items().size()); }
    // Null unless an element stands at the index.
    CXML_Node* GetChild(int index) const;
    // The n-th child element of that name, counted from 0. An empty prefix accepts any prefix.
    CXML_Node* FindChild(CQN_NarrowView prefix, CQN_NarrowView tag, int n = 0) const;
    // Empty unless a text stands at the index.
    CQN_WideStr GetText(int index) const { return TextView(index); }
    // The same without a copy; valid as long as the tree.
    CQN_WideView TextView(int index) const;

    // A name is "prefix:local", or "local" for any prefix. `value` is untouched when there is no match.
    bool GetAttribute(CQN_NarrowView name, CQN_WideStr& value) const;
    CQN_WideStr GetAttributeValue(CQN_NarrowView name) const;
    bool HasAttribute(CQN_NarrowView name) const;

    void SetTag(CQN_NarrowView qualifiedTag);
    void SetTagParts(CQN_NarrowView prefix, CQN_NarrowView tag);
    void SetAttribute(CQN_NarrowView name, CQN_WideView value);
    void AppendChild(XmlTree element);
    void AppendText(CQN_WideView text, bool isCData = false);

    // This element and all below it as UTF-8, without a declaration. `raw` leaves texts unescaped, as
    // CDATA always is. Unless `compact`, every tag has a line break before its end, where it adds no text.
    CQN_NarrowStr Serialize(bool raw = false, bool compact = false) const;

private:
    friend class CXML_Scanner;

    // Exactly one of the two is set.
    struct Child
    {
        CXML_Node* element;
        const CXML_TextNode* text;
    };

    CXML_Node(CXML_Node& parent, const CXML_Name& storedName);

    CXML_Node* NewElement(const CXML_Name& name);
    void StoreAttribute(const CXML_Name& name, CQN_WideView value);
    const CXML_Attribute* FindAttribute(CQN_NarrowView name) const;
    Child ChildAt(int index) const;
    void Write(CQN_Utf8Builder& out, bool raw, bool compact) const;

    // Only an element that began as a root owns a storage; those parsed below it share that one.
    std::unique_ptr<CXML_Storage> m_ownStorage;
    CXML_Storage* m_storage;
    CXML_Node* m_parent = nullptr;
    CXML_Name m_name;
    CXML_AttrList* m_attributes = nullptr;
    CXML_List<Child> m_children;
    bool m_closed = false;
};
