#pragma once

#include <vector>

// The widths that a column's cells ask for.
struct ColumnNeeds
{
    // With no word broken.
    int least = 0;
    // With no line wrapped.
    int most = 0;
};

// Widths that together never exceed `available`. With `fill` they also use what is to spare.
std::vector<int> ColumnWidths(const std::vector<ColumnNeeds>& columns, int available, bool fill);
