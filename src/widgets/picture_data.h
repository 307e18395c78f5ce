#pragma once

#include "framework/com_ptr.h"

#include <string_view>

// The bytes of one of the program's resources; empty when there is no such resource.
std::string_view ResourceBytes(const wchar_t* type, UINT id);

// A stream over a copy of the bytes, which is how both OLE and GDI+ take a picture. Null when there are
// no bytes or no memory.
ComPtr<IStream> StreamOfCopy(std::string_view bytes);
