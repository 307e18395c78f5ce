#pragma once

#include "framework/controls.h"
#include "framework/lock.h"
#include "widgets/animation.h"

#include <memory>
#include <string_view>
#include <thread>

// Plays an animated GIF above the caption "Loading". The frames are drawn by a thread of its own.
class CPictureEx : public CStatic
{
public:
    CPictureEx();
    ~CPictureEx() override;

    // Loads a resource of the type "GIF" and plays it. The window must exist; it takes the picture's
    // size. False leaves the control with its caption alone.
    bool PlayResource(UINT id);

    // The two steps of that. A picture of one frame needs no thread and gets none.
    bool LoadFromMemory(std::string_view data);
    void StartAnimation();

    // Returns once the thread has ended, without waiting out the frame's delay.
    void StopAnimation();
    // Also hides the control.
    void Unload();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AnimationLoop();
    void OnPaint();
    RECT PictureArea() const;

    const double m_scale;
    const CString m_caption;
    const UniqueFont m_font;
    const UniqueHandle m_stopEvent;

    // Replaced only while there is no thread.
    std::unique_ptr<Animation> m_animation;
    // Held by whoever draws on the animation's picture or copies from it.
    CCriticalSection m_pictureLock;
    std::thread m_thread;
};
