/*
 * Builds GIF files in memory from pieces that are joined with +. A file starts with GifHeader, has
 * each control block before the pixel it applies to, and ends with a ";" that the caller adds;
 * VariedGif is already complete. Tests can also join the pieces in a wrong order or alter single
 * bytes.
 */
#pragma once

#include "widgets/gif_layout.h"

#include <initializer_list>
#include <string>

// GIFs whose frames are single pixels.

// The global colour table. The background is the first.
enum GifColour
{
    // The values are indices into kGifColours and into the table that GifHeader writes, so the
    // order must be the same in both.
    kGifYellow,
    kGifRed,
    kGifGreen,
    kGifBlue,
};

constexpr COLORREF kGifColours[] = {RGB(255, 255, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
constexpr int kGifWidth = 4;

inline std::string Bytes(std::initializer_list<int> values)
{
    // Each int is converted to a char, which lets callers write bytes above 127 without a cast.
    return {values.begin(), values.end()};
}

inline std::string GifHeader(int backgroundIndex = kGifYellow, SIZE size = {kGifWidth, 1})
{
    // Sizes are stored low byte first: 2000 becomes 0xD0, 0x07. The flags 0x81 announce a global
    // table of four colours, which has to match the length of kGifColours.
    std::string header = "GIF89a"
                         + Bytes({LOBYTE(size.cx), HIBYTE(size.cx), LOBYTE(size.cy), HIBYTE(size.cy), 0x81,
                                  backgroundIndex, 0});
    for (const COLORREF colour : kGifColours)
        header += Bytes({GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    return header;
}

inline std::string GifControl(int delay, GifDisposal disposal = GifDisposal::Unspecified)
{
    // The disposal sits in the flags from bit 2 upwards. The delay is in hundredths of a second,
    // low byte first.
    return Bytes({0x21, 0xF9, 4, static_cast<int>(disposal) << 2, LOBYTE(delay), HIBYTE(delay), 0, 0});
}

inline std::string GifPixel(int x, GifColour colour)
{
    // Three codes of three bits: clear, the colour, end.
    const int codes = 4 | colour << 3 | 5 << 6;
    // Red, which is 1, gives 4 + 8 + 320 = 332, stored as 0x4C, 0x01.
    return Bytes({0x2C, x, 0, 0, 0, 1, 0, 1, 0, 0}) + Bytes({2, 2, LOBYTE(codes), HIBYTE(codes), 0});
}

inline std::string GifComment()
{
    // The contents are the very bytes that mark a trailer, an image and an extension. A reader
    // that looked for markers and did not skip by length would stumble over them.
    return Bytes({0x21, 0xFE, 2, ';', ',', 1, '!', 0});
}

inline std::string GifApplication()
{
    return Bytes({0x21, 0xFF, 11}) + "APPLICATION" + Bytes({3, 1, 0, 0, 0});
}

inline std::string GifPlainText()
{
    return Bytes({0x21, 0x01, 12}) + std::string(12, '\0') + Bytes({1, 'x', 0});
}

// Has a block of every kind.
inline std::string VariedGif()
{
    return GifHeader() + GifApplication() + GifControl(7, GifDisposal::RestorePrevious) + GifComment()
           + GifControl(9) + GifPixel(1, kGifRed) + GifComment() + GifPixel(2, kGifBlue) + GifPlainText()
           + ";";
}
