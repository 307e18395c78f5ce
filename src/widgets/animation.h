#pragma once

#include "framework/com_ptr.h"
#include "widgets/gif_layout.h"
#include "widgets/memory_picture.h"

#include <ocidl.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct GIF_FRAME
{
    ComPtr<IPicture> pPicture;
    // In the pixels of the screen.
    RECT area{};
    int delay = kGifNoDelay;
    GifDisposal disposal = GifDisposal::Unspecified;
};

// The decoded frames of a picture, and the memory picture in which they are shown one after the other.
// It knows no window, no clock and no lock.
class Animation
{
public:
    static constexpr COLORREF kDefaultBackground = RGB(255, 255, 255);

    // Takes a GIF, or as a single frame anything else that OLE can load, and shows the first frame. Frames
    // that cannot be decoded are left out; null when none is left. The data is not needed afterwards.
    static std::unique_ptr<Animation> Load(std::string_view data, double scale);

    // There must be a frame.
    Animation(std::vector<GIF_FRAME> frames, SIZE size, COLORREF background);

    const MemoryPicture& Picture() const { return m_picture; }
    COLORREF Background() const { return m_background; }
    std::size_t FrameCount() const { return m_frames.size(); }
    std::chrono::milliseconds FrameDuration() const { return GifFrameDuration(m_frames[m_frameIndex].delay); }

    // After the last frame it starts over on a cleared picture.
    void ShowNextFrame();

private:
    void ShowFrame();
    void DisposeOfFrame();

    std::vector<GIF_FRAME> m_frames;
    std::size_t m_frameIndex = 0;
    COLORREF m_background;
    MemoryPicture m_picture;
    // What lies under the frame, while one with GifDisposal::RestorePrevious is shown.
    std::optional<MemoryPicture> m_savedArea;
};
