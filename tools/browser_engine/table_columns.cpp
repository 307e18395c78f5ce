#include "browser_engine/table_columns.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

int Sum(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// Shares out `extra` in the ratio of the weights, to the last pixel.
void Widen(std::vector<int>& widths, const std::vector<int>& weights, int extra)
{
    int weightLeft = Sum(weights);
    for (size_t column = 0; weightLeft > 0; ++column) {
        const int share = static_cast<int>(std::int64_t{extra} * weights[column] / weightLeft);
        widths[column] += share;
        extra -= share;
        weightLeft -= weights[column];
    }
}

} // namespace

std::vector<int> ColumnWidths(const std::vector<ColumnNeeds>& columns, int available, bool fill)
{
    available = std::max(available, 0);
    std::vector<int> widths;
    std::vector<int> wishes;
    for (const ColumnNeeds& column : columns) {
        widths.push_back(std::min(column.least, available));
        wishes.push_back(column.most - column.least);
    }

    // Where words have to be broken, the longest go first.
    for (int excess = Sum(widths) - available; excess > 0; --excess)
        --*std::ranges::max_element(widths);

    Widen(widths, wishes, std::min(available - Sum(widths), Sum(wishes)));
    if (fill)
        Widen(widths, std::vector(widths), available - Sum(widths));
    return widths;
}
