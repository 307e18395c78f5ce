#pragma once

#include "browser_engine/drawing.h"
#include "browser_engine/style_sheet.h"
#include "browser_engine/typesetter.h"

inline constexpr int kNormalZoom = 100;

// Stacks blocks, paragraphs, tables and rows of buttons in a column `width` screen pixels wide.
// Markup inside a paragraph or a cell counts for its text only. The zoom is in percent.
Drawing LayOut(const Nodes& nodes, const StyleSheet& styles, Typesetter& typesetter, int width, int zoom);
