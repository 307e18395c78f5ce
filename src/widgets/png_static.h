#pragma once

#include "framework/controls.h"
#include "widgets/memory_picture.h"

#include <memory>
#include <optional>

class CMyImage;

// Shows a PNG resource over whatever its parent painted behind it, stretched to the control's size.
// GDI+ must be running from SetImages until the object is destroyed.
class CPngStatic : public CStatic
{
public:
    CPngStatic();
    ~CPngStatic() override;

    // Call it once, when the object is bound and the control has its final size.
    void SetImages(UINT normalId, UINT highDpiId);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void RenderImage(const MemoryPicture& composed) const;

    std::unique_ptr<CMyImage> m_pImage;
    int m_nDrawWidth = 0;
    int m_nDrawHeight = 0;
    // Taken before the first paint; after that the pixels there are the picture's own.
    std::optional<MemoryPicture> m_pBackDC;
};
