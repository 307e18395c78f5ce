#pragma once

#include "lang/section.h"

#include <windows.h>

// Gives the dialog and its controls the interface font, then the texts, places and sizes that the
// language file has for the template `id`. Without a file it widens the dialog on a 120-DPI screen.
void LangTranslateDialog(LangSection section, HWND dialog, UINT id);

// Translates a menu just loaded from the resource `id`. Call it before any item is
// removed: submenus are known by their positions.
void LangTranslateMenu(LangSection section, HMENU menu, UINT id);
