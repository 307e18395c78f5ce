#pragma once

#include "framework/text.h"
#include "lang/section.h"

#include <windows.h>

#include <optional>
#include <string_view>

class CXML_Node;

// Reading a language file. These share nothing with the tree, so any thread may call them.

// A window's place and size, in pixels at 96 DPI.
struct LangGeometry
{
    int left, top, width, height;
};

// What the file says about a string, a window or a menu item; empty when it says nothing.
struct LangEntry
{
    CString text;
    std::optional<LangGeometry> geometry;
};

enum class LangLookupMode
{
    Text,
    TextAndGeometry,
};

// The ids of strings, dialogs, controls and commands as the file writes them.
CString LangKey(unsigned id);

// Finds the element with the id `container` in a group of the section. An empty `item` asks for that
// element itself, any other for an element at any depth below it.
LangEntry LangLookup(const CXML_Node* root, LangSection section, std::string_view group,
                     const CString& container, const CString& item = {},
                     LangLookupMode mode = LangLookupMode::Text);

// Null when there is no such child, or no node.
const CXML_Node* LangFindChildByTag(const CXML_Node* node, std::string_view tag);

// Turns \t, \n and \r into those characters, up to the first backslash that begins none of them.
CString LangUnescape(const CString& text);
