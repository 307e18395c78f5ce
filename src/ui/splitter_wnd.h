#pragma once

#include "framework/splitter.h"

// The width of the tree's column, when it should be `wanted` and both columns share `available`. Each
// column keeps its minimum while there is room for both; with less they shrink in step.
int TreeColumnWidth(int wanted, int available);

// The splitter between the tree and the pages.
class MSplitterWnd : public CSplitterWndEx
{
protected:
    void RecalcLayout() override;
};
