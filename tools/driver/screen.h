#pragma once

#include "framework/handles.h"
#include "framework/text.h"

#include <optional>
#include <vector>

namespace driver {

// Saves what the screen shows in the window's place, menus and dialogs over it included, as a PNG file.
void SaveScreenshot(HWND window, const CString& path);

// The same picture as pixels, row by row from the top, once the window has nothing left to paint.
std::vector<COLORREF> SettledPixelsOf(HWND window);

// Programs that start while this lives find a screen of that many dots per inch. Only Wine works this way.
class ScopedDpi
{
public:
    explicit ScopedDpi(DWORD dpi);
    ScopedDpi(const ScopedDpi&) = delete;
    ScopedDpi& operator=(const ScopedDpi&) = delete;
    ~ScopedDpi();

private:
    std::optional<DWORD> m_previous;
};

} // namespace driver
