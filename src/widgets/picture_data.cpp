/*
 * Finds the program's embedded resources and wraps bytes in a stream that picture decoders can
 * read.
 */
#include "widgets/picture_data.h"

#include "framework/application.h"

#include <shlwapi.h>

std::string_view ResourceBytes(const wchar_t* type, UINT id)
{
    const HRSRC resource = FindResourceW(AppInstance(), MAKEINTRESOURCEW(id), type);
    // Resource memory stays with the loaded module, so the returned view needs no release.
    const void* bytes = resource ? LockResource(LoadResource(AppInstance(), resource)) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const char*>(bytes), SizeofResource(AppInstance(), resource)};
}

ComPtr<IStream> StreamOfCopy(std::string_view bytes)
{
    ComPtr<IStream> stream;
    if (!bytes.empty())
        *stream.put() = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return stream;
}
