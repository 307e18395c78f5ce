/*
 * Puts real controls into a real window and checks them mainly by the pixels they leave on the
 * screen. The fixture builds a popup with the start page in it for each test. A control object
 * then takes over one of the page's dialog items, or is created in the page's place, and
 * PaintedPixels forces a repaint before it reads the colours back. Tests whose picture or layout
 * depends on the screen's scale end early where RunsAtDpi denies theirs, so one run doesn't cover
 * both scales.
 */
#include "res/resource.h"
#include "sample_gif.h"
#include "support/screen_dpi.h"
#include "support/wait.h"
#include "widgets/app_dialog.h"
#include "widgets/m_list_ctrl.h"
#include "widgets/picture_ex.h"
#include "widgets/png_static.h"
#include "widgets/static_underline.h"
#include "window_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

// The start page in a window of its own.
class Controls : public WindowTest
{
protected:
    // A failed assertion here keeps the test's body from running, but TearDown still follows. The
    // popup borrows the system's static class, so no window class has to be registered.
    void SetUp() override
    {
        m_frame = CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_TRUE(m_page.Create(m_frame));
    }

    // Runs after the test's body, so the control objects local to a test are gone before their
    // windows are destroyed along with the frame.
    void TearDown() override { DestroyWindow(m_frame); }

    HWND Page() const { return m_page.GetSafeHwnd(); }
    std::vector<COLORREF> PixelsOf(const CWnd& control) const
    {
        // PaintedPixels counts from the client area of the window it paints, so the control's
        // place is given in the page's coordinates. That holds only for direct children of the
        // page.
        return PaintedPixels(Page(), RectInParent(control.GetSafeHwnd()));
    }

    // The picture object lives for this one call, so a test can call it twice and attach a fresh
    // object to the same dialog item each time.
    std::vector<COLORREF> PixelsOfPicture(UINT normalId, UINT highDpiId) const
    {
        CPngStatic picture;
        picture.SubclassDlgItem(IDC_START_PICTURE, Page());
        picture.SetImages(normalId, highDpiId);
        return PixelsOf(picture);
    }

    // In place of the page.
    void Create(CPictureEx& picture) const
    {
        // Both would lie at the frame's top left corner, and a visible page could cover the
        // animation.
        ShowWindow(Page(), SW_HIDE);
        ASSERT_TRUE(picture.Create(WS_VISIBLE, kAnimationPlace, m_frame, IDC_LOADING_PICTURE));
    }

    // Expected to have no image. Passing it for one of the two ids leaves the area white exactly
    // when that id is the one chosen.
    static constexpr UINT kNoSuchPicture = 1;
    static constexpr RECT kAnimationPlace{0, 0, 300, 300};

private:
    HWND m_frame = nullptr;
    CAppDialog m_page{IDD_START_PAGE};
};

TEST_F(Controls, APictureShowsItsNormalImageAt96Dpi)
{
    if (!RunsAtDpi(96))
        return;
    // One call alone would not do: the first shows that the normal image is painted, the second
    // that the other one is not used even when it is the only one there.
    EXPECT_THAT(PixelsOfPicture(IDB_START_PAGE, kNoSuchPicture), Not(Each(kWhite)));
    EXPECT_THAT(PixelsOfPicture(kNoSuchPicture, IDB_START_PAGE_HIDPI), Each(kWhite));
}

TEST_F(Controls, APictureShowsItsOtherImageAt144Dpi)
{
    if (!RunsAtDpi(144))
        return;
    // The same two calls as at 96 DPI with the results swapped.
    EXPECT_THAT(PixelsOfPicture(IDB_START_PAGE, kNoSuchPicture), Each(kWhite));
    EXPECT_THAT(PixelsOfPicture(kNoSuchPicture, IDB_START_PAGE_HIDPI), Not(Each(kWhite)));
}

// GetGuiResources answers nothing under Wine. A handle's low word is its slot in the table of GDI objects,
// and the table grows only when no slot is free.
WORD HighestSlotOfNewGdiObjects()
{
    // All the brushes are held at once, so each needs a slot of its own. They fill the free slots
    // first, and the highest slot then tells how full the table is. They are released on return.
    std::vector<UniqueBrush> brushes(100);
    WORD highest = 0;
    for (UniqueBrush& brush : brushes) {
        brush.reset(CreateSolidBrush(kWhite));
        highest = std::max(highest, LOWORD(brush.get()));
    }
    return highest;
}

TEST_F(Controls, RepaintingAPictureChangesNothingAndKeepsNoDeviceContext)
{
    CPngStatic picture;
    ASSERT_TRUE(picture.SubclassDlgItem(IDC_START_PICTURE, Page()));
    picture.SetImages(IDB_START_PAGE, IDB_START_PAGE_HIDPI);
    // Painted once before the slots are counted, so that whatever the control creates on its first
    // paint and keeps is already in the count.
    const std::vector<COLORREF> first = PixelsOf(picture);

    constexpr int kPaints = 100;
    const WORD before = HighestSlotOfNewGdiObjects();
    for (int paint = 0; paint < kPaints; ++paint)
        RedrawWindow(picture.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    // One device context lost per paint would raise the highest slot by about 100. The limit of 50
    // catches that and still leaves room for unrelated objects.
    EXPECT_LT(HighestSlotOfNewGdiObjects() - before, kPaints / 2);
    EXPECT_EQ(PixelsOf(picture), first);
}

TEST_F(Controls, ALinkIsUnderlinedInItsColourAndGreyWhenDisabled)
{
    CStaticUnderline link;
    ASSERT_TRUE(link.SubclassDlgItem(IDC_START_SENT_LINK, Page()));
    link.Move(RectAt(200, 200, 60, 30));
    // Smoothing blends the letters, but not the line under them.
    const auto underline = [](COLORREF colour) { return Contains(colour).Times(testing::Ge(20)); };
    // At least 20 pixels must have exactly this colour. Blended letters alone would hardly give
    // that many.
    EXPECT_THAT(PixelsOf(link), underline(RGB(92, 0, 250)));

    EnableWindow(link.GetSafeHwnd(), FALSE);
    EXPECT_THAT(PixelsOf(link), underline(RGB(128, 128, 128)));

    // The link is still disabled, but a sent message reaches it all the same. A true answer means
    // that it has set the cursor itself and that no default handling should replace it.
    EXPECT_TRUE(SendMessageW(link.GetSafeHwnd(), WM_SETCURSOR, 0, HTCLIENT));
    // System cursors are shared, so loading the hand again gives the same handle.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(Controls, AListColumnStaysThirtyPixelsWide)
{
    MListCtrl list;
    ASSERT_TRUE(list.CreateChild(WC_LISTVIEWW, LVS_REPORT | WS_VISIBLE, RectAt(0, 0, 300, 100), Page(),
                                 IDC_SENT_LIST));
    list.InsertColumn(0, L"File", LVCFMT_LEFT, 100);

    // Thirty is a minimum and not a fixed width: 10 and 0 are raised to 30, while 31 is kept.
    for (const auto& [wanted, given] : {std::pair{10, 30}, {31, 31}, {0, 30}}) {
        HDITEMW column{.mask = HDI_WIDTH, .cxy = wanted};
        // Goes to the header itself and not through the list view's own message for column widths.
        // The list is then asked what came of it.
        Header_SetItem(ListView_GetHeader(list.GetSafeHwnd()), 0, &column);
        EXPECT_EQ(ListView_GetColumnWidth(list.GetSafeHwnd(), 0), given);
    }
}

TEST_F(Controls, TheLoadingPicturePlaysAboveItsCaptionUntilItIsUnloaded)
{
    if (!RunsAtDpi(96))
        return;
    CPictureEx picture;
    Create(picture);
    EXPECT_FALSE(picture.PlayResource(kNoSuchPicture));
    ASSERT_TRUE(picture.PlayResource(IDR_LOADING_GIF));
    // Create made the control 300 wide, so this width shows that loading fits the control to the
    // picture. It is then moved back to the larger place, for which the coordinates below are
    // worked out.
    EXPECT_EQ(Width(picture.ClientRect()), 128);
    picture.Move(kAnimationPlace);

    const HWND window = picture.GetSafeHwnd();
    EXPECT_THAT(PaintedPixels(window, RectAt(100, 204, 100, 28)), Contains(RGB(119, 119, 119)));
    // The picture is centred above the 36 pixels kept for the caption: its left edge is (300 -
    // 128) / 2 = 86 and its middle row (300 - 36) / 2 = 132.
    const RECT middleRow = RectAt(86, 132, 128, 1);
    std::set<std::vector<COLORREF>> seen;
    EXPECT_TRUE(WaitUntil([&] {
        seen.insert(PaintedPixels(window, middleRow));
        // Two different rows could be an empty background and a first frame. A third shows that
        // the animation moves on.
        return seen.size() >= 3;
    }));

    picture.Unload();
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(Controls, APaintNeverSeesAFrameHalfDrawn)
{
    if (!RunsAtDpi(96))
        return;
    // Both frames show the same pixel, but between two of them it has the background's colour. The large
    // screen, which is cleared before the first frame, makes that moment a long one.
    constexpr int kSide = 2000;
    // A delay of 5 is 50 ms. Anything shorter is stretched to 100 ms by GifFrameDuration, which
    // would halve the number of changes seen in the same time.
    const std::string control = GifControl(5, GifDisposal::RestoreBackground);
    CPictureEx picture;
    Create(picture);
    ASSERT_TRUE(picture.LoadFromMemory(GifHeader(kGifYellow, {kSide, kSide}) + control + GifPixel(0, kGifRed)
                                       + control + GifPixel(0, kGifBlue) + ";"));
    // With room for the caption, the picture's corner is the control's.
    picture.Move(RectAt(0, 0, kSide, kSide + 36));
    picture.StartAnimation();

    const HWND window = picture.GetSafeHwnd();
    // Only one pixel is invalidated, which keeps each paint short, so that many of them fall into
    // the moment between two frames.
    const RECT corner = RectAt(0, 0, 1, 1);
    const auto deadline = std::chrono::steady_clock::now() + kTestDeadline;
    COLORREF shown = kGifColours[kGifRed];
    // Counts changes of colour and not paints, since many paints fall within one frame. Twenty
    // changes make sure that the gap between frames was passed often enough.
    for (int changes = 0; changes < 20;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        RedrawWindow(window, &corner, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const COLORREF painted = GetPixel(CClientDC(window), 0, 0);
        ASSERT_NE(painted, kGifColours[kGifYellow]);
        // exchange stores the new colour and returns the former one, so the comparison adds 1 just
        // when the colour differs from that of the last paint.
        changes += std::exchange(shown, painted) != painted;
    }
}

TEST_F(Controls, StoppingDoesNotWaitOutTheFramesDelay)
{
    // Eleven minutes: waiting for that would run into the suite's time limit.
    const std::string frame = GifControl(65535) + GifPixel(0, kGifRed);
    CPictureEx picture;
    Create(picture);
    ASSERT_TRUE(picture.LoadFromMemory(GifHeader() + frame + frame + ";"));
    picture.StartAnimation();
    picture.StopAnimation();
    // Started again so that DestroyWindow, too, meets an animation in the middle of its long
    // delay.
    picture.StartAnimation();
    picture.DestroyWindow();
}

} // namespace
