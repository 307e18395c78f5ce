#include "framework/gdi.h"

namespace {

float ScreenScale(int axis)
{
    return static_cast<float>(GetDeviceCaps(CClientDC(nullptr), axis)) / USER_DEFAULT_SCREEN_DPI;
}

} // namespace

float ScreenScaleX()
{
    return ScreenScale(LOGPIXELSX);
}

float ScreenScaleY()
{
    return ScreenScale(LOGPIXELSY);
}

bool IsHighDpiScale(float scale)
{
    constexpr double kHighScale = 1.5;
    constexpr double kTolerance = 0.000001;
    return scale - kHighScale > -kTolerance;
}
