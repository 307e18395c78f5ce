#pragma once

#include "lang/language_id.h"

#include <windows.h>

class CXML_Node;

// Chooses the interface language and loads its file. It runs before any window or other thread
// exists; from then on the state below is only read, so it needs no lock. Without a usable file
// everything falls back, silently, on the program's own English resources.
void LangInitialize(LangHostType host);
void LangReleaseDocument();

LangId LangCurrentId();
// The root of the language file, or null.
const CXML_Node* LangDocument();
// The font that the language file asks for; null when it names none that is installed.
const LOGFONTW* LangPreFont();

// Arabic is the only language for which the windows are mirrored.
bool LangIsArabic();
