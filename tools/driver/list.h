#pragma once

#include "framework/text.h"

#include <windows.h>

#include <vector>

namespace driver {

// A list control of any process, in report view.
class List
{
public:
    explicit List(HWND control) : m_control(control) {}

    HWND Handle() const { return m_control; }

    CStringArray ColumnTitles() const;
    // The cells of every row.
    std::vector<CStringArray> Rows() const;
    // -1 when no row is selected.
    int SelectedRow() const;

private:
    int ColumnCount() const;

    HWND m_control;
};

} // namespace driver
