#pragma once

#include "browser_engine/markup.h"

#include <windows.h>

#include <optional>

// How an element looks. Lengths are in the page's pixels, before the zoom.
struct Style
{
    struct Text
    {
        std::wstring family = L"Segoe UI";
        int size = 13;
        bool bold = false;
        bool wraps = true;
        COLORREF color = RGB(0, 0, 0);
    };

    // The only part that children inherit.
    Text text;
    RECT margin{};
    RECT padding{};
    bool fullWidth = false;
    std::optional<COLORREF> background;
    // Lines are always solid and one pixel wide.
    std::optional<COLORREF> border;
    std::optional<COLORREF> bottomBorder;
};

// The little CSS that the sample page needs: selectors of the forms "td", ".name" and "td.name",
// lengths in pixels and colours as "#rrggbb". The later rule wins, and what is unknown is passed over.
class StyleSheet
{
public:
    StyleSheet();

    void Add(std::wstring_view css);
    Style StyleOf(const Node& element, const Style& parent) const;

private:
    struct Rule
    {
        std::wstring tag;
        std::wstring className;
        std::vector<std::pair<std::wstring, std::wstring>> properties;
    };

    std::vector<Rule> m_rules;
};
