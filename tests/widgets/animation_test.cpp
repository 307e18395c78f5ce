#include "res/resource.h"
#include "sample_gif.h"
#include "widgets/animation.h"
#include "widgets/picture_data.h"
#include "window_test.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using AnimationFrames = WindowTest;

// One letter for each pixel of the top row; a dot is the background.
std::string Row(const Animation& animation)
{
    std::string row;
    for (int x = 0; x < animation.Picture().Size().cx; ++x) {
        const COLORREF colour = GetPixel(animation.Picture().Dc(), x, 0);
        row += ".RGB?"[std::ranges::find(kGifColours, colour) - kGifColours];
    }
    return row;
}

TEST_F(AnimationFrames, AreDisposedOfByTheirMethodAndStartOverOnAClearPicture)
{
    const auto animation = Animation::Load(
        GifHeader() + GifPixel(0, kGifRed) + GifControl(5, GifDisposal::RestorePrevious)
            + GifPixel(0, kGifGreen) + GifPixel(1, kGifRed) + GifControl(5, GifDisposal::RestoreBackground)
            + GifPixel(1, kGifBlue) + GifPixel(3, kGifGreen) + ";",
        1);
    ASSERT_TRUE(animation);
    for (const char* expected : {"R...", "G...", "RR..", "RB..", "R..G", "R..."}) {
        EXPECT_EQ(Row(*animation), expected);
        animation->ShowNextFrame();
    }
}

TEST_F(AnimationFrames, AreScaledAndLeftOutWhenTheyHoldNoPicture)
{
    const auto animation = Animation::Load(VariedGif(), 2);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->FrameCount(), 2u);
    EXPECT_EQ(Row(*animation), "..RR....");

    for (const std::string& data : {std::string(), std::string("GIF"), std::string("no picture"),
                                    GifHeader() + ";", GifHeader() + GifPlainText() + GifPlainText() + ";"})
        EXPECT_FALSE(Animation::Load(data, 1)) << testing::PrintToString(data);
}

TEST_F(AnimationFrames, OfTheLoadingPictureAreAllDecoded)
{
    const auto animation = Animation::Load(ResourceBytes(L"GIF", IDR_LOADING_GIF), 1.5);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->FrameCount(), 12u);
    EXPECT_EQ(animation->FrameDuration(), 100ms);
    EXPECT_EQ(animation->Picture().Size().cx, 192);
    EXPECT_EQ(animation->Background(), kWhite);
}

TEST_F(AnimationFrames, OfMutatedFilesPlayOrAreRefused)
{
    const std::string gif = VariedGif();
    int played = 0;
    int refused = 0;
    for (std::size_t at = 0; at < gif.size(); ++at) {
        for (const char value : {'\x00', '\x08', '\xFF'}) {
            std::string mutated = gif;
            mutated[at] = value;
            const auto animation = Animation::Load(mutated, 1);
            ++(animation ? played : refused);
            for (std::size_t frame = 0; animation && frame < animation->FrameCount(); ++frame)
                animation->ShowNextFrame();
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
