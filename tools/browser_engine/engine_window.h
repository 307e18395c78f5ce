#pragma once

// The window in which the stand-in engine shows a page, as a test in any process can use it:
//
// - WM_GETTEXT gives the shown text. Each heading, paragraph, row of buttons and table row is one
//   line that ends in "\n"; the cells of a row, and its buttons, are parted by "\t". Send the message
//   yourself, since GetWindowText does not ask the window of another process.
// - Each <button> is a child window of the class "Button" with the same text. Post BM_CLICK rather
//   than send it, because the button's handler may open a modal dialog.
// - A page goes on loading for as long as its file is held open without sharing.
inline constexpr wchar_t kEngineWindowClass[] = L"Oakmere Stand-in Engine";
