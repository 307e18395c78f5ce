#include "browser_engine/typesetter.h"

#include <algorithm>

namespace {

// The length of the first line of a text of which only `fitting` units fit.
size_t FirstLineLength(std::wstring_view text, size_t fitting)
{
    if (const size_t blank = text.rfind(L' ', fitting); blank != text.npos)
        return blank;
    // Paths and addresses read best when they are broken at their joints.
    if (const size_t joint = text.substr(0, fitting).find_last_of(L"\\/@-"); joint != text.npos)
        return joint + 1;
    if (fitting > 1 && IS_LOW_SURROGATE(text[fitting]))
        return fitting - 1;
    return std::max<size_t>(fitting, 1);
}

} // namespace

Typesetter::Typesetter() : m_context(CreateCompatibleDC(nullptr)) {}

HFONT Typesetter::Font(const Style::Text& style, int height)
{
    UniqueFont& font = m_fonts[{style.family, height, style.bold}];
    if (!font) {
        LOGFONTW wanted{
            .lfHeight = -height, .lfWeight = style.bold ? FW_BOLD : FW_NORMAL, .lfCharSet = DEFAULT_CHARSET};
        style.family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
        font.reset(CreateFontIndirectW(&wanted));
    }
    return font.get();
}

int Typesetter::Width(HFONT font, std::wstring_view text) const
{
    SelectObject(m_context.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(m_context.get(), text.data(), text.size(), &size);
    return size.cx;
}

std::vector<std::wstring_view> Typesetter::Wrap(HFONT font, std::wstring_view text, int width) const
{
    SelectObject(m_context.get(), font);
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        int fitting = 0;
        SIZE size{};
        GetTextExtentExPointW(m_context.get(), text.data(), text.size(), std::max(width, 1), &fitting,
                              nullptr, &size);
        const size_t length =
            std::cmp_less(fitting, text.size()) ? FirstLineLength(text, fitting) : text.size();
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
        if (text.starts_with(L' '))
            text.remove_prefix(1);
    }
    return lines;
}
