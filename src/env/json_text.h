#pragma once

#include <json/value.h>

// A JSON string that holds the text as UTF-8.
Json::Value JsonFromWide(const wchar_t* text);
