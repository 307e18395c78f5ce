#pragma once

#include "core/xml_node.h"
#include "framework/text.h"

#include <cstddef>
#include <string_view>

// What the host's two kinds of XML file have in common.

// Null when the file is missing, being written, empty, cut off or no XML.
XmlTree LoadXmlFile(const CString& path);

// The text that an element begins with, up to a zero.
std::wstring_view ValueViewOf(const CXML_Node& element);
CString ValueOf(const CXML_Node& element);

// Calls `visit` with every child that is an element.
template <typename Visitor>
void ForEachElement(const CXML_Node& parent, Visitor visit)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (CXML_Node* child = parent.GetChild(i))
            visit(*child);
    }
}

// Ties the tag of an element to the member that takes its value.
template <typename Record>
struct TextField
{
    std::string_view tag;
    CString Record::*member;
};

// Does nothing when none of the fields is for this element.
template <typename Record, std::size_t Count>
void StoreTextField(const TextField<Record> (&fields)[Count], const CXML_Node& element, Record& record)
{
    for (const auto& field : fields) {
        if (element.TagView() == field.tag) {
            record.*field.member = ValueOf(element);
            return;
        }
    }
}

// The host writes "True" in exactly this way.
bool FlagOf(const CXML_Node& element);
