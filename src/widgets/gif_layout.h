#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What becomes of a frame's area once the frame has been shown. Every other value leaves it as it is.
enum class GifDisposal
{
    Unspecified = 0,
    RestoreBackground = 2,
    RestorePrevious = 3,
};

constexpr int kGifNoDelay = -1;

// One image, or one plain text, with the control extension before it.
struct GifGraphic
{
    std::string_view blocks;
    POINT position{};
    SIZE size{};
    // In hundredths of a second.
    int delay = kGifNoDelay;
    GifDisposal disposal = GifDisposal::Unspecified;
};

// The block structure of a GIF, as views into its data.
struct GifLayout
{
    // The signature, the screen descriptor and the global colour table.
    std::string_view header;
    SIZE size{};
    std::optional<COLORREF> background;
    std::vector<GifGraphic> graphics;
};

// True whatever version follows the signature.
bool HasGifSignature(std::string_view data);

// Lists the graphics up to the trailer, or up to the first block that is unknown or cut short. There is
// no layout when the header itself is incomplete.
std::optional<GifLayout> ReadGifLayout(std::string_view data);

// A GIF of this graphic alone. OLE decodes only the first image of a file.
std::string MakeSingleFrameGif(const GifLayout& layout, const GifGraphic& graphic);

// How long a frame stays. Very short and missing delays play at a speed that the eye can follow.
std::chrono::milliseconds GifFrameDuration(int delay);
