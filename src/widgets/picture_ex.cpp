/*
 * Shows an animation centred in a control, advanced by a worker thread while the window's thread
 * paints. AnimationLoop draws the next frame into the memory picture under m_pictureLock and
 * invalidates its area; OnPaint copies the picture out under the same lock. The lock does not
 * cover the m_animation pointer, which is changed only after StopAnimation has joined the thread.
 * Every new load therefore needs another StartAnimation.
 */
#include "widgets/picture_ex.h"

#include "lang/fonts.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "widgets/picture_data.h"

namespace {

constexpr COLORREF kCaptionColour = RGB(119, 119, 119);
// These two are scaled with the screen.
constexpr int kCaptionFontHeight = 24;
constexpr int kCaptionIndent = 5;
// The room below the picture. Picture and caption are centred together.
constexpr int kCaptionHeight = 36;

UniqueFont CreateCaptionFont(double scale)
{
    LOGFONTW font{};
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    // A positive height sets the height of the character cell: at a scale of 1.5 it is 36.
    font.lfHeight = static_cast<LONG>(scale * kCaptionFontHeight);
    LangAdjustLogFont(font);
    return UniqueFont(CreateFontIndirectW(&font));
}

} // namespace

CPictureEx::CPictureEx()
    : m_scale(ScreenScaleX()), m_caption(LoadLangString(IDS_LOADING)), m_font(CreateCaptionFont(m_scale)),
      m_stopEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

// Destroying a std::thread that is still joinable would terminate the program, so it is joined
// here at the latest.
CPictureEx::~CPictureEx()
{
    Unload();
}

bool CPictureEx::PlayResource(UINT id)
{
    const bool loaded = LoadFromMemory(ResourceBytes(L"GIF", id));
    // After a failed load m_animation is null, and this does nothing.
    StartAnimation();
    return loaded;
}

bool CPictureEx::LoadFromMemory(std::string_view data)
{
    StopAnimation();
    m_animation = Animation::Load(data, m_scale);
    InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    if (!m_animation)
        return false;

    const SIZE size = m_animation->Picture().Size();
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    return true;
}

void CPictureEx::StartAnimation()
{
    if (!m_animation || m_animation->FrameCount() < 2 || m_thread.joinable())
        return;
    // GDI batches the calls of each thread, and the first frame was drawn on this one.
    GdiFlush();
    m_thread = std::thread(&CPictureEx::AnimationLoop, this);
}

void CPictureEx::StopAnimation()
{
    if (!m_thread.joinable())
        return;
    // The thread sends no message and waits for nothing but this event, so it is sure to end.
    SetEvent(m_stopEvent.get());
    m_thread.join();
    // The event is a manual-reset one; left set, it would end the next thread at its first wait.
    ResetEvent(m_stopEvent.get());
}

void CPictureEx::Unload()
{
    if (GetSafeHwnd())
        Show(false);
    StopAnimation();
    m_animation.reset();
}

LRESULT CPictureEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SIZE:
        // The centre has moved.
        InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        break;
    case WM_DESTROY:
        // The thread uses the window's handle, so it has to end while the window still exists.
        StopAnimation();
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CPictureEx::AnimationLoop()
{
    // The wait is both the frame's timer and the stop signal: a timeout means the frame has had
    // its time, and any other result ends the loop. The duration is read without the lock because
    // only this thread moves the frame index while it runs.
    while (WaitForSingleObject(m_stopEvent.get(), m_animation->FrameDuration().count()) == WAIT_TIMEOUT) {
        {
            const std::scoped_lock lock(m_pictureLock);
            m_animation->ShowNextFrame();
            // Flushed before the lock is released, so that the batched drawing has reached the
            // bitmap when the other thread copies it.
            GdiFlush();
        }
        const RECT area = PictureArea();
        InvalidateRect(GetSafeHwnd(), &area, FALSE);
    }
}

void CPictureEx::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    const RECT client = ClientRect();
    const RECT area = PictureArea();

    // The background goes around the picture: filling under it would flicker with every frame.
    SaveDC(dc);
    ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    FillWithColour(dc, client, m_animation ? m_animation->Background() : Animation::kDefaultBackground);
    // While the picture's area is clipped out, the copy below could not draw there.
    RestoreDC(dc, -1);

    if (m_animation) {
        const std::scoped_lock lock(m_pictureLock);
        m_animation->Picture().CopyTo(dc, {area.left, area.top});
        GdiFlush();
    }

    const ScopedSelection font(dc, m_font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kCaptionColour);
    // The indent moves only the left edge, so the centred text shifts right by half of it.
    RECT caption{client.left + static_cast<LONG>(m_scale * kCaptionIndent), client.top, client.right,
                 area.bottom + kCaptionHeight};
    DrawTextW(dc, m_caption, m_caption.GetLength(), &caption, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
}

RECT CPictureEx::PictureArea() const
{
    const RECT client = ClientRect();
    const SIZE size = m_animation ? m_animation->Picture().Size() : SIZE{};
    // In a client area 300 high, a picture 100 high starts at 100 - 18 = 82. With the 36 below it,
    // it ends at 218, which leaves 82 on either side.
    return RectAt((Width(client) - size.cx) / 2, (Height(client) - size.cy) / 2 - kCaptionHeight / 2, size.cx,
                  size.cy);
}
