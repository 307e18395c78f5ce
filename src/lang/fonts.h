#pragma once

#include "lang/language_id.h"

#include <windows.h>

// Main thread only.

// Sets the face and the character set that suit the interface language, and nothing else.
void LangAdjustLogFont(LOGFONTW& font, LANGID uiLanguage = GetUserDefaultUILanguage());

// A font for a dialog. Windows do not own their fonts, so it is kept until LangReleaseFonts.
HFONT LangCreateFont(const LOGFONTW& font);
void LangReleaseFonts();
