#include "core/utf8_builder.h"
#include "core/xml_entities.h"
#include "core/xml_node.h"

#include <algorithm>

namespace {

void WriteName(CQN_Utf8Builder& out, const CXML_Name& name)
{
    if (!name.prefix.empty()) {
        out.InputLiteral(name.prefix);
        out.InputLiteral(":");
    }
    out.InputLiteral(name.local);
}

void WriteEscaped(CQN_Utf8Builder& out, wchar_t unit)
{
    const auto entity = std::ranges::find(kXmlEntities, unit, &CXML_Entity::character);
    if (entity == std::end(kXmlEntities)) {
        out.InputUnit(unit);
        return;
    }
    out.InputLiteral("&");
    out.InputLiteral(entity->name);
    out.InputLiteral(";");
}

void WriteAttribute(CQN_Utf8Builder& out, const CXML_Attribute& attribute)
{
    out.InputLiteral(" ");
    WriteName(out, attribute.name);
    out.InputLiteral("=\"");
    for (const wchar_t unit : attribute.value) {
        if (unit == L'"' || unit == L'<' || unit == L'&')
            WriteEscaped(out, unit);
        else
            out.InputUnit(unit);
    }
    out.InputLiteral("\"");
}

void WriteEscapedText(CQN_Utf8Builder& out, CQN_WideView text)
{
    constexpr CQN_NarrowView digits = "0123456789ABCDEF";
    for (std::size_t index = 0; index < text.size(); ++index) {
        const wchar_t unit = text[index];
        // A reader may take a blank at either end for layout.
        const bool atEdge = index == 0 || index + 1 == text.size();
        if (unit < L' ' || (unit == L' ' && atEdge)) {
            const char reference[] = {
                '&', '#', 'x', digits[unit / digits.size()], digits[unit % digits.size()], ';'};
            out.InputLiteral({reference, sizeof reference});
        } else {
            WriteEscaped(out, unit);
        }
    }
}

void WriteText(CQN_Utf8Builder& out, const CXML_TextNode& node, bool raw)
{
    if (node.isCData) {
        out.InputLiteral("<![CDATA[");
        out.InputUnits(node.text);
        out.InputLiteral("]]>");
    } else if (raw) {
        out.InputUnits(node.text);
    } else {
        WriteEscapedText(out, node.text);
    }
}

} // namespace

CQN_NarrowStr CXML_Node::Serialize(bool raw, bool compact) const
{
    CQN_Utf8Builder out;
    Write(out, raw, compact);
    return out.Bytes();
}

void CXML_Node::Write(CQN_Utf8Builder& out, bool raw, bool compact) const
{
    const auto endTagWith = [&](CQN_NarrowView end) {
        if (!compact)
            out.InputLiteral("\r\n");
        out.InputLiteral(end);
    };

    out.InputLiteral("<");
    WriteName(out, m_name);
    if (m_attributes) {
        for (const CXML_Attribute& attribute : m_attributes->Items())
            WriteAttribute(out, attribute);
    }
    if (ChildCount() == 0) {
        endTagWith("/>");
        return;
    }

    endTagWith(">");
    for (const Child& child : m_children.Items()) {
        if (child.element)
            child.element->Write(out, raw, compact);
        else
            WriteText(out, *child.text, raw);
    }
    out.InputLiteral("</");
    WriteName(out, m_name);
    endTagWith(">");
}
