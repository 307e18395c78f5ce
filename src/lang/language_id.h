#pragma once

#include "framework/text.h"

#include <windows.h>

#include <cstdint>

// The host's number for an interface language.
using LangId = std::uint16_t;

// No language file: the program's own resources answer.
constexpr LangId LangIdDefault = 49001;
constexpr LangId LangIdArabic = 49002;
constexpr LangId LangIdKorean = 49019;
constexpr LangId LangIdJapanese = 49033;

// The edition whose settings hold the user's choice.
enum LangHostType
{
    LangHostAtelier,
    LangHostLookout,
};

// The language chosen in the host, by the user or else by its installer.
LangId LangQueryLanguageId(LangHostType host);

// The language that goes with one of Windows' own interface languages.
LangId LangIdFromUiLanguage(LANGID uiLanguage);

// Such as "de-DE"; empty for a number that stands for no file.
CString LangTagForId(LangId id);

// Every language has two ids: one for its enciphered file and one for a plain one.
bool LangHasPlainFile(LangId id);
