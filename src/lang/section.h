#pragma once

#include <string_view>

// A language file serves several programs; each reads the section that bears its name. The name is no
// core string, because those cannot be shared between threads.
using LangSection = std::string_view;

constexpr LangSection kLangSection = "Oakmere";
