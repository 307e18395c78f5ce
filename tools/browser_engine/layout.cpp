/*
 * Turns a tree of nodes into a Drawing: filled boxes, lines of text, buttons, the height reached
 * and a transcript. One walk down the tree carries the current height in m_y, and each level
 * narrows the span that it hands to its content by its margin and padding. Neighbouring inline
 * nodes are gathered into one paragraph, while tables are measured as a whole before their first
 * row is placed. The order of the fills matters, as later ones lie above earlier ones.
 */
#include "browser_engine/layout.h"

#include "browser_engine/table_columns.h"
#include "browser_engine/text_tools.h"

#include <algorithm>

namespace {

constexpr int kLineHeightPercent = 140;

// How an element takes part in the flow. Block and Table end the paragraph before them, Button
// joins a row of buttons, Inline adds its text to the paragraph, and Hidden leaves no trace.
enum class Kind
{
    Hidden,
    Block,
    Table,
    Button,
    Inline,
};

Kind KindOf(const Node& node)
{
    static const std::map<std::wstring_view, Kind> kKinds{
        {L"head", Kind::Hidden},   {L"title", Kind::Hidden}, {L"script", Kind::Hidden},
        {L"style", Kind::Hidden},  {L"html", Kind::Block},   {L"body", Kind::Block},
        {L"div", Kind::Block},     {L"p", Kind::Block},      {L"h1", Kind::Block},
        {L"h2", Kind::Block},      {L"h3", Kind::Block},     {L"table", Kind::Table},
        {L"button", Kind::Button},
    };
    // A run of text has an empty tag, which is not in the map, so it counts as Inline just like an
    // unknown tag. The same holds for a row or cell outside a table, of which only the text
    // remains.
    const auto found = kKinds.find(node.tag);
    return found != kKinds.end() ? found->second : Kind::Inline;
}

// The stretch of the page's width that something may use.
struct Span
{
    int left;
    int right;

    int Width() const { return right - left; }
    // The RECT holds the widths of four edges, not a place. {0, 400} within a left edge of 10 and
    // a right edge of 20 is {10, 380}.
    Span Within(const RECT& edges) const { return {left + edges.left, right - edges.right}; }
};

// A table cell ready to be placed: its edges are already zoomed and its markup is already reduced
// to text.
struct Cell
{
    Style style;
    std::wstring text;
};

using Row = std::vector<Cell>;

// Works its way down the page. Every Add function begins at the height reached so far and moves it on.
class Layouter
{
public:
    Layouter(const StyleSheet& styles, Typesetter& typesetter, int zoom)
        : m_styles(styles), m_typesetter(typesetter), m_zoom(zoom)
    {
    }

    // Moves the drawing out at the end, so a Layouter is good for one run.
    Drawing Run(const Nodes& nodes, int width)
    {
        AddChildren(nodes, Style{}, {0, width});
        m_drawing.height = m_y;
        return std::move(m_drawing);
    }

private:
    // MulDiv rounds to the nearest pixel: a length of 10 at 125 percent is 12.5 and becomes 13.
    int Zoomed(int length) const { return MulDiv(length, m_zoom, kNormalZoom); }
    HFONT FontOf(const Style& style) { return m_typesetter.Font(style.text, Zoomed(style.text.size)); }
    // A text size of 15 gives 15 * 140 / 100 = 21, which at a zoom of 150 percent becomes 32
    // pixels.
    int LineHeightOf(const Style& style) const { return Zoomed(style.text.size * kLineHeightPercent / 100); }

    // The element's style with its margin and padding in screen pixels.
    Style StyleOf(const Node& element, const Style& parent) const
    {
        // Only the edges are zoomed here. The text size stays as the style sheet gave it, because
        // FontOf and LineHeightOf zoom it at each use and would otherwise do so twice.
        Style style = m_styles.StyleOf(element, parent);
        for (RECT* edges : {&style.margin, &style.padding})
            *edges = {Zoomed(edges->left), Zoomed(edges->top), Zoomed(edges->right), Zoomed(edges->bottom)};
        return style;
    }

    void AddChildren(const Nodes& nodes, const Style& parent, Span span);
    void AddBlock(const Node& element, const Style& parent, Span span);
    void AddText(std::wstring_view text, const Style& style, Span span);
    void AddButtons(const Nodes& buttons, const Style& parent, Span span);
    void AddTable(const Node& table, const Style& style, Span span);
    void AddRow(const Row& row, const std::vector<int>& widths, int left);
    void AddBox(const RECT& box, const Style& style, size_t layer);
    void AddToTranscript(const std::vector<std::wstring>& pieces);
    ColumnNeeds NeedsOf(const Cell& cell);

    const StyleSheet& m_styles;
    Typesetter& m_typesetter;
    const int m_zoom;
    Drawing m_drawing;
    int m_y = 0;
};

// Collects text and buttons until a block or table comes. "Hello <b>you</b>" before a div becomes
// the single paragraph "Hello you". Within such a run the text is placed above the buttons,
// whatever their order in the source.
void Layouter::AddChildren(const Nodes& nodes, const Style& parent, Span span)
{
    Nodes words;
    Nodes buttons;
    // The exchanges empty both lists for the next run. White space between two blocks comes out of
    // PlainText empty and so takes up no line.
    const auto endParagraph = [&] {
        if (const std::wstring text = PlainText(std::exchange(words, {})); !text.empty()) {
            AddText(text, parent, span);
            AddToTranscript({text});
        }
        AddButtons(std::exchange(buttons, {}), parent, span);
    };

    for (const NodePtr& node : nodes) {
        switch (KindOf(*node)) {
        case Kind::Inline:
            words.push_back(node);
            break;
        case Kind::Button:
            buttons.push_back(node);
            break;
        case Kind::Block:
        case Kind::Table:
            endParagraph();
            AddBlock(*node, parent, span);
            break;
        // The paragraph is not ended, so text before and after a script element stays together.
        case Kind::Hidden:
            break;
        }
    }
    // The last run has no block behind it that would end it.
    endParagraph();
}

// Margins of neighbours add up. With m_y at 100, a margin of 10, padding of 5 and content 30 high,
// the box reaches from 110 to 150 and the next element begins at 160.
void Layouter::AddBlock(const Node& element, const Style& parent, Span span)
{
    const Style style = StyleOf(element, parent);
    const Span box = span.Within(style.margin);
    const int top = m_y + style.margin.top;
    // Remembers where the content's fills will begin, so that this element's background can be put
    // beneath them afterwards.
    const size_t layer = m_drawing.fills.size();

    m_y = top + style.padding.top;
    if (KindOf(element) == Kind::Table)
        AddTable(element, style, box.Within(style.padding));
    else
        AddChildren(element.children, style, box.Within(style.padding));
    m_y += style.padding.bottom;

    AddBox({box.left, top, box.right, m_y}, style, layer);
    m_y += style.margin.bottom;
}

// Every line's area is as wide as the span, however short its text, and the text is copied into
// the drawing.
void Layouter::AddText(std::wstring_view text, const Style& style, Span span)
{
    const HFONT font = FontOf(style);
    for (const std::wstring_view line : m_typesetter.Wrap(font, text, span.Width())) {
        const RECT area{span.left, m_y, span.right, m_y + LineHeightOf(style)};
        m_drawing.lines.push_back({area, std::wstring(line), font, style.text.color});
        m_y = area.bottom;
    }
}

// Sets the buttons from left to right. m_y follows the lowest edge so far, margin included, and is
// where the next row starts.
void Layouter::AddButtons(const Nodes& buttons, const Style& parent, Span span)
{
    std::vector<std::wstring> labels;
    POINT next{span.left, m_y};
    for (const NodePtr& button : buttons) {
        const Style style = StyleOf(*button, parent);
        const HFONT font = FontOf(style);
        // The reference holds until the next emplace_back, which is long enough for this pass of
        // the loop.
        const std::wstring& label = labels.emplace_back(PlainText(button->children));
        const int width = std::min<int>(
            m_typesetter.Width(font, label) + style.padding.left + style.padding.right, span.Width());
        const int height = LineHeightOf(style) + style.padding.top + style.padding.bottom;
        // The first button of a row stays whatever its width, or it would be moved down for
        // nothing. In a span from 0 to 200, buttons 90 wide with side margins of 5 fit twice: the
        // second ends at 195, and the third begins a new row.
        if (next.x > span.left && next.x + style.margin.left + width > span.right)
            next = {span.left, m_y};

        RECT area{0, 0, width, height};
        OffsetRect(&area, next.x + style.margin.left, next.y + style.margin.top);
        // Without a background the system's button color is used, and without a border the border
        // takes the color of the face.
        const COLORREF face = style.background.value_or(GetSysColor(COLOR_BTNFACE));
        m_drawing.buttons.push_back({.label = {area, label, font, style.text.color},
                                     .face = face,
                                     .border = style.border.value_or(face),
                                     .onClick = button->Attribute(L"onclick")});
        next.x = area.right + style.margin.right;
        m_y = std::max<int>(m_y, area.bottom + style.margin.bottom);
    }
    // The buttons make one line of the transcript even when they fill several rows on the screen.
    AddToTranscript(labels);
}

// Gathers all cells first, since a column's width depends on every row. The search looks through
// all levels, so rows inside a tbody are found too. Cells before the first tr are passed over, and
// cells take their inherited style from the table, not from their row.
void Layouter::AddTable(const Node& table, const Style& style, Span span)
{
    std::vector<Row> rows;
    std::vector<ColumnNeeds> columns;
    for (const NodePtr& element : AllElements(table.children)) {
        if (element->tag == L"tr") {
            rows.emplace_back();
        } else if ((element->tag == L"td" || element->tag == L"th") && !rows.empty()) {
            Row& row = rows.back();
            row.push_back({StyleOf(*element, style), PlainText(element->children)});
            // The longest row decides the number of columns. Rows of two and three cells make
            // three columns, and the shorter row leaves the last one empty.
            columns.resize(std::max(columns.size(), row.size()));
            ColumnNeeds& column = columns[row.size() - 1];
            const ColumnNeeds needs = NeedsOf(row.back());
            // A column needs as much as its neediest cell: 40 and 90 together with 60 and 70 make
            // 60 and 90.
            column = {std::max(column.least, needs.least), std::max(column.most, needs.most)};
        }
    }

    const std::vector<int> widths = ColumnWidths(columns, span.Width(), style.fullWidth);
    for (const Row& row : rows)
        AddRow(row, widths, span.left);
}

// The least is the longest word and the most is the text on one line, both with padding. Words of
// 30, 25 and 50 pixels with blanks of 5 and a padding of 5 on each side give 60 and 125. Text that
// does not wrap has the same value for both.
ColumnNeeds Layouter::NeedsOf(const Cell& cell)
{
    const HFONT font = FontOf(cell.style);
    const int whole = m_typesetter.Width(font, cell.text);
    int longestWord = cell.style.text.wraps ? 0 : whole;
    for (const std::wstring_view word : Split(cell.text, L" "))
        longestWord = std::max(longestWord, m_typesetter.Width(font, word));
    const int padding = cell.style.padding.left + cell.style.padding.right;
    return {longestWord + padding, whole + padding};
}

void Layouter::AddRow(const Row& row, const std::vector<int>& widths, int left)
{
    // Each cell starts again from this height, so m_y jumps back in the loop, and the tallest cell
    // sets the bottom of the row.
    const int top = m_y;
    int bottom = top;
    std::vector<Span> spans;
    std::vector<std::wstring> texts;
    for (const auto& [style, text] : row) {
        // The number of spans so far is the index of this cell's column, so the span must be
        // stored only after this.
        const Span span{left, left + widths[spans.size()]};
        m_y = top + style.padding.top;
        AddText(text, style, span.Within(style.padding));
        bottom = std::max<int>(bottom, m_y + style.padding.bottom);
        left = span.right;
        spans.push_back(span);
        texts.push_back(text);
    }

    // The boxes wait until the row's height is known: cells 20 and 45 high both get a box of 45.
    // They can go on top of the fills, because cells add only lines of text and no fills of their
    // own.
    m_y = bottom;
    for (size_t column = 0; column < row.size(); ++column)
        AddBox({spans[column].left, top, spans[column].right, bottom}, row[column].style,
               m_drawing.fills.size());
    AddToTranscript(texts);
}

// A box's height is known only after its content, which has to lie above it; hence the `layer`.
void Layouter::AddBox(const RECT& box, const Style& style, size_t layer)
{
    auto& fills = m_drawing.fills;
    // Inserting shifts only fills from `layer` on. The places that enclosing blocks remembered are
    // at or before it and stay right.
    if (style.background)
        fills.insert(fills.begin() + layer, {box, *style.background});
    // The border goes above the content's fills. It is at least one pixel thick, since at a zoom
    // of 25 percent one pixel would round to 0.
    if (style.bottomBorder)
        fills.push_back(
            {{box.left, box.bottom - std::max(Zoomed(1), 1), box.right, box.bottom}, *style.bottomBorder});
}

void Layouter::AddToTranscript(const std::vector<std::wstring>& pieces)
{
    // The address tells the last piece from an equal one before it. "a" and "b" give "a\tb\n", and
    // an empty list adds no line at all.
    for (const std::wstring& piece : pieces)
        m_drawing.text += piece + (&piece == &pieces.back() ? L'\n' : L'\t');
}

} // namespace

Drawing LayOut(const Nodes& nodes, const StyleSheet& styles, Typesetter& typesetter, int width, int zoom)
{
    return Layouter(styles, typesetter, zoom).Run(nodes, width);
}
