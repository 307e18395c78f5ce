#pragma once

#include "widgets/picture_data.h"

#include <gdiplus.h>

// One of the program's PNG resources. A missing or unreadable one gives an empty image, which has no
// size and draws nothing. GDI+ must be running for as long as the image lives.
class CMyImage : public Gdiplus::Image
{
public:
    explicit CMyImage(UINT resourceId) : Image(StreamOfCopy(ResourceBytes(L"PNG", resourceId)).get()) {}
};
