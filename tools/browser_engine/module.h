#pragma once

#include <windows.h>

// The linker puts this at the start of the module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

inline HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}
