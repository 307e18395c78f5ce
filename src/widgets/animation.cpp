/*
 * Turns the bytes of a picture into placed OLE pictures and composes them one after the other on a
 * single memory bitmap. Load splits a GIF into one-image GIFs for OLE to decode, or takes other
 * data as one still, and the constructor draws frame 0. ShowNextFrame undoes the current frame as
 * its disposal demands, then draws the next on what is left, so a picture depends on the frames
 * before it.
 */
#include "widgets/animation.h"

#include "widgets/picture_data.h"

#include <olectl.h>

#include <utility>

namespace {

constexpr int kHimetricPerInch = 2540;

ComPtr<IPicture> Decode(std::string_view data)
{
    ComPtr<IPicture> picture;
    const ComPtr<IStream> stream = StreamOfCopy(data);
    if (!stream || FAILED(OleLoadPicture(stream.get(), data.size(), FALSE, IID_IPicture, picture.put_void())))
        return {};
    return picture;
}

SIZE HimetricSize(IPicture& picture)
{
    SIZE size{};
    picture.get_Width(&size.cx);
    picture.get_Height(&size.cy);
    return size;
}

// The casts drop the fraction: 33 at a scale of 1.25 gives 41.
SIZE Scaled(SIZE size, double scale)
{
    return {static_cast<LONG>(size.cx * scale), static_cast<LONG>(size.cy * scale)};
}

std::vector<GIF_FRAME> DecodeFrames(const GifLayout& layout, double scale)
{
    std::vector<GIF_FRAME> frames;
    for (const GifGraphic& graphic : layout.graphics) {
        const SIZE offset = Scaled({graphic.position.x, graphic.position.y}, scale);
        const SIZE size = Scaled(graphic.size, scale);
        if (ComPtr<IPicture> picture = Decode(MakeSingleFrameGif(layout, graphic))) {
            frames.push_back({std::move(picture), RectAt(offset.cx, offset.cy, size.cx, size.cy),
                              graphic.delay, graphic.disposal});
        }
    }
    return frames;
}

} // namespace

std::unique_ptr<Animation> Animation::Load(std::string_view data, double scale)
{
    std::vector<GIF_FRAME> frames;
    SIZE size{};
    COLORREF background = kDefaultBackground;

    if (HasGifSignature(data)) {
        if (const std::optional<GifLayout> layout = ReadGifLayout(data)) {
            frames = DecodeFrames(*layout, scale);
            size = Scaled(layout->size, scale);
            background = layout->background.value_or(kDefaultBackground);
        }
    } else if (ComPtr<IPicture> still = Decode(data)) {
        // HIMETRIC counts 2540 units to the inch, and a scale of 1 means 96 pixels to the inch. A
        // width of 1000 then gives 1000 * 96 / 2540, cut to 37 pixels.
        size = Scaled(HimetricSize(*still.get()), scale * USER_DEFAULT_SCREEN_DPI / kHimetricPerInch);
        frames.push_back({std::move(still), RectAt(0, 0, size.cx, size.cy)});
    }
    if (frames.empty())
        return nullptr;

    auto animation = std::make_unique<Animation>(std::move(frames), size, background);
    // The bitmap or its context may have failed to come into being, which shows only after
    // construction; the caller then gets null.
    return animation->m_picture.IsValid() ? std::move(animation) : nullptr;
}

Animation::Animation(std::vector<GIF_FRAME> frames, SIZE size, COLORREF background)
    : m_frames(std::move(frames)), m_background(background), m_picture(size)
{
    ShowFrame();
}

void Animation::ShowNextFrame()
{
    // This must come before the index moves, because it reads the area and disposal of the frame
    // still on show.
    DisposeOfFrame();
    m_frameIndex = (m_frameIndex + 1) % m_frames.size();
    ShowFrame();
}

void Animation::ShowFrame()
{
    if (m_frameIndex == 0)
        FillWithColour(m_picture.Dc(), m_picture.Bounds(), m_background);

    const GIF_FRAME& frame = m_frames[m_frameIndex];
    const RECT& area = frame.area;
    // Saved before Render, which would cover the pixels that DisposeOfFrame has to bring back.
    if (frame.disposal == GifDisposal::RestorePrevious)
        m_savedArea.emplace(SIZE{Width(area), Height(area)}).CopyFrom(m_picture.Dc(), {area.left, area.top});

    // HIMETRIC counts upwards, so the source runs from the picture's top down.
    const SIZE extent = HimetricSize(*frame.pPicture.get());
    frame.pPicture->Render(m_picture.Dc(), area.left, area.top, Width(area), Height(area), 0, extent.cy,
                           extent.cx, -extent.cy, nullptr);
}

void Animation::DisposeOfFrame()
{
    const GIF_FRAME& frame = m_frames[m_frameIndex];
    if (frame.disposal == GifDisposal::RestoreBackground) {
        FillWithColour(m_picture.Dc(), frame.area, m_background);
    } else if (m_savedArea) {
        // Only ShowFrame fills m_savedArea, and for this same frame, so its presence stands for
        // RestorePrevious. The reset keeps the next frame from restoring it again.
        m_savedArea->CopyTo(m_picture.Dc(), {frame.area.left, frame.area.top});
        m_savedArea.reset();
    }
}
