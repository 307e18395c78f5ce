#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A page that has been laid out, in screen pixels from its top left corner.
struct Drawing
{
    struct Fill
    {
        RECT area;
        COLORREF color;
    };

    struct Line
    {
        RECT area;
        std::wstring text;
        HFONT font;
        COLORREF color;
    };

    struct Button
    {
        Line label;
        COLORREF face;
        COLORREF border;
        std::wstring onClick;
    };

    // From back to front.
    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<Button> buttons;
    int height = 0;
    // What the page says, in the form that engine_window.h describes.
    std::wstring text;
};

// Paints all but the buttons into `area`, with the page moved up by `scroll`.
void PaintDrawing(HDC context, const RECT& area, const Drawing& drawing, int scroll);

void PaintButton(const DRAWITEMSTRUCT& item, const Drawing::Button& button);
