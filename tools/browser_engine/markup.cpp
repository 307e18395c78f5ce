/*
 * Reads HTML into a tree of nodes, writes such a tree back, and collects its elements or its text.
 * The parser eats a view of the source from the front: the Take functions return a piece and
 * shorten the view, so the order of the calls follows the order of the source. A stack of open
 * elements decides where a new node is attached. The content of script and style elements is one
 * raw text, both when read and when written.
 */
#include "browser_engine/markup.h"

#include "browser_engine/text_tools.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace {

struct Entity
{
    std::wstring_view name;
    wchar_t character;
};

// Used in both directions, so each character should stand here once.
constexpr Entity kEntities[] = {
    {L"&amp;", L'&'},  {L"&lt;", L'<'},   {L"&gt;", L'>'},
    {L"&quot;", L'"'}, {L"&#39;", L'\''}, {L"&nbsp;", L'\u00A0'},
};

bool HasNoEndTag(std::wstring_view tag)
{
    static const std::set<std::wstring_view> kTags{L"br", L"hr", L"img", L"input", L"link", L"meta"};
    return kTags.contains(tag);
}

bool HoldsCode(std::wstring_view tag)
{
    return tag == L"script" || tag == L"style";
}

// Each entity is replaced once and its result is not read again: "&amp;lt;" becomes "&lt;". An "&"
// that begins no known entity is copied as it is.
std::wstring Unescape(std::wstring_view text)
{
    std::wstring result;
    while (!text.empty()) {
        const auto entity =
            std::ranges::find_if(kEntities, [&](auto& e) { return text.starts_with(e.name); });
        const bool found = entity != std::end(kEntities);
        result += found ? entity->character : text.front();
        text.remove_prefix(found ? entity->name.size() : 1);
    }
    return result;
}

// Quotes are replaced too, which lets WriteMarkup use it for attribute values as well as for text.
std::wstring Escape(std::wstring_view text)
{
    std::wstring result;
    for (const wchar_t character : text) {
        const auto entity = std::ranges::find(kEntities, character, &Entity::character);
        result += entity != std::end(kEntities) ? entity->name : std::wstring_view(&character, 1);
    }
    return result;
}

// A count beyond the end takes all that is left. Callers rely on this when their search finds
// nothing and returns npos.
std::wstring_view TakeFront(std::wstring_view& rest, size_t count)
{
    const std::wstring_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

// Takes the prefix away only if it is there. The second operand does the taking and is true for
// any prefix that is not empty.
bool Skip(std::wstring_view& rest, std::wstring_view prefix)
{
    return rest.starts_with(prefix) && !TakeFront(rest, prefix.size()).empty();
}

std::wstring TakeName(std::wstring_view& rest)
{
    std::wstring name(TakeFront(rest, rest.find_first_of(L" \t\r\n=/>")));
    std::ranges::transform(name, name.begin(), std::towlower);
    return name;
}

std::wstring_view TakeAttributeValue(std::wstring_view& rest)
{
    // The opening quote, once taken, is itself the mark to look for, so an apostrophe between
    // double quotes is part of the value.
    if (rest.starts_with(L'"') || rest.starts_with(L'\''))
        return TakeUntil(rest, TakeFront(rest, 1));
    return TakeFront(rest, rest.find_first_of(L" \t\r\n>"));
}

// `rest` begins just after the "<".
NodePtr TakeStartTag(std::wstring_view& rest)
{
    auto element = std::make_shared<Node>(Node{.tag = TakeName(rest)});
    while (true) {
        // Slashes are passed over like blanks, so "<br/>" reads as "<br>".
        TakeFront(rest, rest.find_first_not_of(L" \t\r\n/"));
        if (rest.empty() || Skip(rest, L">"))
            return element;
        // The attribute exists even without a value: "<input disabled>" has "disabled" with an
        // empty text. A repeated attribute that has a value replaces the earlier one.
        std::wstring& value = element->attributes[TakeName(rest)];
        if (Skip(rest, L"="))
            value = Unescape(TakeAttributeValue(rest));
    }
}

void AppendText(const Nodes& nodes, std::wstring& text)
{
    for (const NodePtr& node : nodes) {
        // A line break counts as a blank, or "one<br>two" would run together into one word.
        text += node->tag == L"br" ? L" " : node->text;
        if (!HoldsCode(node->tag))
            AppendText(node->children, text);
    }
}

} // namespace

std::wstring Node::Attribute(const std::wstring& name) const
{
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : L"";
}

NodePtr NewTextNode(std::wstring text)
{
    return std::make_shared<Node>(Node{.text = std::move(text)});
}

Nodes ParseMarkup(std::wstring_view html)
{
    Node root;
    // From the root to the innermost open element. The plain pointers stay good while the lists of
    // children grow, because each node is an allocation of its own.
    std::vector<Node*> open{&root};
    while (!html.empty()) {
        // Has to come before the test for "<!", which would end a comment at the first ">" inside
        // it.
        if (Skip(html, L"<!--")) {
            TakeUntil(html, L"-->");
        } else if (Skip(html, L"<!")) {
            TakeUntil(html, L">");
        } else if (Skip(html, L"</")) {
            // Searches from the innermost element outward and stops at the root when no tag
            // matches, in which case the end tag is ignored. Otherwise all that was opened inside
            // the element is closed with it: with div, p and b open, "</div>" leaves just the
            // root.
            const auto ended = std::ranges::find(open.rbegin(), open.rend() - 1, TakeName(html), &Node::tag);
            if (*ended != &root)
                open.erase(ended.base() - 1, open.end());
            // Only a letter after the "<" makes a tag, so "a < b" remains text.
            TakeUntil(html, L">");
        } else if (html.size() > 1 && std::iswalpha(html[1]) && Skip(html, L"<")) {
            Node& element = *open.back()->children.emplace_back(TakeStartTag(html));
            if (HoldsCode(element.tag))
                element.children = {NewTextNode(std::wstring(TakeUntil(html, L"</" + element.tag + L">")))};
            else if (!HasNoEndTag(element.tag))
                open.push_back(&element);
        } else {
            // The search starts at the second character, since the first may be a "<" that begins
            // no tag. So at least one character is taken and the loop moves on.
            open.back()->children.push_back(NewTextNode(Unescape(TakeFront(html, html.find(L'<', 1)))));
        }
    }
    return std::move(root.children);
}

std::wstring WriteMarkup(const Nodes& nodes)
{
    std::wstring html;
    for (const NodePtr& node : nodes) {
        if (node->tag.empty()) {
            html += Escape(node->text);
            continue;
        }
        html += L"<" + node->tag;
        for (const auto& [name, value] : node->attributes)
            html += L" " + name + L"=\"" + Escape(value) + L"\"";
        html += L">";
        // Code is written without escaping, because ParseMarkup reads it back without unescaping.
        html += HoldsCode(node->tag) && !node->children.empty() ? node->children.front()->text
                                                                : WriteMarkup(node->children);
        if (!HasNoEndTag(node->tag))
            html += L"</" + node->tag + L">";
    }
    return html;
}

Nodes AllElements(const Nodes& nodes)
{
    Nodes elements;
    for (const NodePtr& node : nodes) {
        if (!node->tag.empty())
            elements.push_back(node);
        std::ranges::move(AllElements(node->children), std::back_inserter(elements));
    }
    return elements;
}

std::wstring PlainText(const Nodes& nodes)
{
    std::wstring source;
    // All text is joined before it is split, so a word that runs across elements stays whole:
    // "un<b>do</b>" gives "undo".
    AppendText(nodes, source);
    std::wstring text;
    for (const std::wstring_view word : Split(source, kWhiteSpace))
        text.append(text.empty() ? L"" : L" ").append(word);
    return text;
}
