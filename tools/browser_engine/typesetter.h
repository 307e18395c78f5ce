#pragma once

#include "browser_engine/style_sheet.h"
#include "framework/handles.h"

#include <tuple>

// Measures and wraps text. It owns the fonts that it hands out.
class Typesetter
{
public:
    Typesetter();

    // The font at a height of so many screen pixels.
    HFONT Font(const Style::Text& style, int height);

    int Width(HFONT font, std::wstring_view text) const;

    // Lines end at blanks. A word too long for a line is broken too, so nothing is ever cut off.
    std::vector<std::wstring_view> Wrap(HFONT font, std::wstring_view text, int width) const;

private:
    std::map<std::tuple<std::wstring, int, bool>, UniqueFont> m_fonts;
    // Goes before the fonts do, since one of them is selected in it.
    UniqueDC m_context;
};
