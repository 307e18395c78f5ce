/*
 * Checks how a GIF is cut into its graphics and how each one is turned into a GIF of its own. The
 * inputs are put together from the pieces in sample_gif.h, so the expected blocks can be written
 * with the same functions. Beyond well-formed files, the tests feed in truncated and altered ones,
 * for which a partial layout or none is accepted as long as the reading stays within the data.
 */
#include "sample_gif.h"
#include "support/guarded_buffer.h"
#include "widgets/gif_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

TEST(GifWalk, CutsTheFileIntoOneGifForEachGraphic)
{
    const std::string gif = VariedGif();
    const auto layout = ReadGifLayout(gif);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->size.cx, kGifWidth);
    EXPECT_EQ(layout->background, kGifColours[kGifYellow]);
    // Two pixels and the plain text block, which counts as a graphic although it is no image.
    ASSERT_EQ(layout->graphics.size(), 3u);

    const GifGraphic& first = layout->graphics[0];
    // Two control blocks precede this pixel, with delays of 7 and 9. The first one counts, and
    // both stay in the graphic's blocks.
    EXPECT_EQ(first.delay, 7);
    EXPECT_EQ(first.disposal, GifDisposal::RestorePrevious);
    EXPECT_EQ(first.position.x, 1);
    EXPECT_EQ(first.blocks, GifControl(7, GifDisposal::RestorePrevious) + GifComment() + GifControl(9)
                                + GifPixel(1, kGifRed));

    const GifGraphic& second = layout->graphics[1];
    EXPECT_EQ(second.delay, kGifNoDelay);
    EXPECT_EQ(second.disposal, GifDisposal::Unspecified);
    // The comment between the two pixels belongs to no control block and is dropped.
    EXPECT_EQ(MakeSingleFrameGif(*layout, second), GifHeader() + GifPixel(2, kGifBlue) + ";");
}

TEST(GifWalk, StepsOverALocalColourTableAndStopsAtWhatItCannotTake)
{
    const std::string pixel = GifPixel(0, kGifRed);
    std::string withTable = pixel;
    // Byte 9 of an image block holds its flags. 0x80 announces a local table of two colours, so
    // six bytes are inserted before the pixel's data.
    withTable[9] = '\x80';
    withTable.insert(10, std::string(6, '\0'));

    // What was read before the stop is kept: a trailer, an unknown extension or a truncated image
    // ends the walk after the first pixel. A control block with no graphic behind it counts for
    // nothing.
    const std::pair<std::string, std::size_t> cases[] = {
        {withTable + pixel, 2},
        {pixel + ";" + pixel, 1},
        {pixel + Bytes({0x21, 0x77, 0}) + pixel, 1},
        {pixel + pixel.substr(0, pixel.size() - 1), 1},
        {GifControl(5), 0},
    };
    for (const auto& [blocks, count] : cases)
        EXPECT_EQ(ReadGifLayout(GifHeader() + blocks)->graphics.size(), count)
            << testing::PrintToString(blocks);
}

TEST(GifWalk, ABackgroundOutsideTheColourTableIsNone)
{
    EXPECT_EQ(ReadGifLayout(GifHeader(kGifBlue))->background, kGifColours[kGifBlue]);
    // Index 4 is one past the last colour. The comment puts bytes where a fifth entry would be, so
    // reading on would yield some colour and not run out of data.
    EXPECT_EQ(ReadGifLayout(GifHeader(kGifBlue + 1) + GifComment())->background, std::nullopt);
}

TEST(GifWalk, ReadsNothingOutsideCutOrMutatedData)
{
    const std::string gif = VariedGif();
    GuardedBuffer buffer(gif.size());
    const auto staysInside = [&](std::string_view bytes) {
        const std::span<char> placed = buffer.Place(bytes);
        const auto layout = ReadGifLayout({placed.data(), placed.size()});
        return !layout || std::ranges::all_of(layout->graphics, [&](const GifGraphic& graphic) {
            // A graphic's blocks and the header come from the input; the one extra byte is the
            // closing semicolon.
            return MakeSingleFrameGif(*layout, graphic).size() <= bytes.size() + 1;
        });
    };

    for (std::size_t length = 0; length <= gif.size(); ++length) {
        ASSERT_TRUE(staysInside(gif.substr(0, length))) << length;
        for (std::size_t at = 0; at < length; ++at) {
            // Values with a meaning in the format: the end of a chain of blocks, the start of an
            // extension, the start of an image, flags for a table of 256 colours, and the greatest
            // length of a block.
            for (const char value : {'\x00', '\x21', '\x2C', '\x87', '\xFF'}) {
                std::string mutated = gif.substr(0, length);
                mutated[at] = value;
                ASSERT_TRUE(staysInside(mutated)) << testing::PrintToString(mutated);
            }
        }
    }
}

TEST(GifWalk, ShortAndMissingDelaysLastATenthOfASecond)
{
    EXPECT_EQ(GifFrameDuration(kGifNoDelay), 100ms);
    EXPECT_EQ(GifFrameDuration(0), 100ms);
    // The limit lies between 4 and 5: from 5 on, a delay is taken as hundredths of a second.
    EXPECT_EQ(GifFrameDuration(4), 100ms);
    EXPECT_EQ(GifFrameDuration(5), 50ms);
    EXPECT_EQ(GifFrameDuration(65535), 655350ms);
}

} // namespace
