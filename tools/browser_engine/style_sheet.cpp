#include "browser_engine/style_sheet.h"

#include "browser_engine/text_tools.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kDefaultStyle = LR"(
    body { margin: 12px }
    h1, h2, h3, th { font-weight: bold }
    h1 { font-size: 20px }
    h2 { font-size: 16px }
    h1, h2, h3, p { margin: 0 0 12px }
    th, td { padding: 2px }
    button { padding: 4px 8px; margin: 0 4px 4px 0; background: #f0f0f0; border: 1px solid #adadad }
)";

std::optional<COLORREF> ReadColor(const std::wstring& value)
{
    constexpr int kHexadecimal = 16;
    const size_t mark = value.find(L'#');
    if (mark == value.npos)
        return std::nullopt;
    const unsigned long color = std::wcstoul(&value[mark + 1], nullptr, kHexadecimal);
    // A COLORREF has red and blue the other way round.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

int ReadLength(std::wstring_view value)
{
    return _wtoi(std::wstring(value).c_str());
}

// One to four lengths, clockwise from the top; a missing one repeats the opposite side.
RECT ReadEdges(std::wstring_view value)
{
    const auto lengths = Split(value, kWhiteSpace);
    const auto edge = [&](size_t index, int missing) {
        return index < lengths.size() ? ReadLength(lengths[index]) : missing;
    };
    const int top = edge(0, 0);
    const int right = edge(1, top);
    return {.left = edge(3, right), .top = top, .right = right, .bottom = edge(2, top)};
}

void SetProperty(Style& style, const std::wstring& name, const std::wstring& value)
{
    if (name == L"font-family") {
        if (const auto families = Split(value, L",\"'"); !families.empty())
            style.text.family = families.front();
    } else if (name == L"font-size")
        style.text.size = ReadLength(value);
    else if (name == L"font-weight")
        style.text.bold = value == L"bold";
    else if (name == L"white-space")
        style.text.wraps = value != L"nowrap";
    else if (name == L"color")
        style.text.color = ReadColor(value).value_or(style.text.color);
    else if (name == L"margin")
        style.margin = ReadEdges(value);
    else if (name == L"padding")
        style.padding = ReadEdges(value);
    else if (name == L"width")
        style.fullWidth = value == L"100%";
    else if (name == L"background")
        style.background = ReadColor(value);
    else if (name == L"border")
        style.border = ReadColor(value);
    else if (name == L"border-bottom")
        style.bottomBorder = ReadColor(value);
}

std::wstring WithoutComments(std::wstring_view css)
{
    std::wstring result;
    while (!css.empty()) {
        result += TakeUntil(css, L"/*");
        TakeUntil(css, L"*/");
    }
    return result;
}

} // namespace

StyleSheet::StyleSheet()
{
    Add(kDefaultStyle);
}

void StyleSheet::Add(std::wstring_view css)
{
    const std::wstring source = WithoutComments(css);
    for (std::wstring_view rest = source; !rest.empty();) {
        const std::wstring_view selectors = TakeUntil(rest, L"{");
        Rule rule;
        for (const std::wstring_view property : Split(TakeUntil(rest, L"}"), L";")) {
            if (const auto sides = Split(property, L":"); sides.size() == 2)
                rule.properties.emplace_back(sides.front(), sides.back());
        }
        for (std::wstring_view selector : Split(selectors, L",")) {
            rule.tag = TakeUntil(selector, L".");
            rule.className = selector;
            m_rules.push_back(rule);
        }
    }
}

Style StyleSheet::StyleOf(const Node& element, const Style& parent) const
{
    const std::wstring classAttribute = element.Attribute(L"class");
    const auto classes = Split(classAttribute, kWhiteSpace);

    Style style{.text = parent.text};
    for (const Rule& rule : m_rules) {
        if ((rule.tag.empty() || rule.tag == element.tag)
            && (rule.className.empty() || std::ranges::count(classes, rule.className))) {
            for (const auto& [name, value] : rule.properties)
                SetProperty(style, name, value);
        }
    }
    return style;
}
