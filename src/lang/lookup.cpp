#include "lang/lookup.h"

#include "core/xml_node.h"
#include "framework/core_text.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

constexpr std::string_view kGeometryAttributes[] = {"left", "top", "width", "height"};

const CXML_Node* LangFindChildById(const CXML_Node* node, const CString& id)
{
    for (int index = 0; node && index < node->ChildCount(); ++index) {
        const CXML_Node* child = node->GetChild(index);
        if (child && child->GetAttributeValue("id").CompareNoCase(id) == 0)
            return child;
    }
    return nullptr;
}

bool HasGeometry(const CXML_Node& node)
{
    return std::ranges::all_of(kGeometryAttributes,
                               [&](std::string_view name) { return node.HasAttribute(name); });
}

LangEntry ReadEntry(const CXML_Node& node, bool withGeometry)
{
    LangEntry entry{.text = LangUnescape(ToText(node.GetAttributeValue("text")))};
    if (withGeometry && HasGeometry(node)) {
        const auto number = [&](std::string_view name) {
            return _wtoi(ToText(node.GetAttributeValue(name)));
        };
        entry.geometry = {number("left"), number("top"), number("width"), number("height")};
    }
    return entry;
}

// A direct child with the id always answers; one further down only when it has something to say.
LangEntry LangFindItemDeep(const CXML_Node& node, const CString& item, bool withGeometry)
{
    if (const CXML_Node* match = LangFindChildById(&node, item))
        return ReadEntry(*match, withGeometry && match->HasAttribute("text"));

    for (int index = 0; index < node.ChildCount(); ++index) {
        if (const CXML_Node* child = node.GetChild(index)) {
            LangEntry entry = LangFindItemDeep(*child, item, withGeometry);
            if (!entry.text.IsEmpty() || entry.geometry)
                return entry;
        }
    }
    return {};
}

} // namespace

CString LangKey(unsigned id)
{
    return std::to_wstring(id);
}

LangEntry LangLookup(const CXML_Node* root, LangSection section, std::string_view group,
                     const CString& container, const CString& item, LangLookupMode mode)
{
    const CXML_Node* box =
        LangFindChildById(LangFindChildByTag(LangFindChildByTag(root, section), group), container);
    if (!box)
        return {};
    const bool withGeometry = mode == LangLookupMode::TextAndGeometry;
    return item.IsEmpty() ? ReadEntry(*box, withGeometry) : LangFindItemDeep(*box, item, withGeometry);
}

const CXML_Node* LangFindChildByTag(const CXML_Node* node, std::string_view tag)
{
    return node ? node->FindChild({}, tag) : nullptr;
}

CString LangUnescape(const CString& text)
{
    constexpr std::wstring_view kLetters = L"tnr";
    constexpr std::wstring_view kCharacters = L"\t\n\r";

    std::wstring result{text.View()};
    for (auto at = result.find(L'\\'); at != result.npos; at = result.find(L'\\', at)) {
        const auto escape = kLetters.find(result[at + 1]);
        if (escape == kLetters.npos)
            break;
        result.erase(at, 1);
        result[at] = kCharacters[escape];
    }
    return result;
}
