#pragma once

#include "framework/handles.h"
#include "framework/text.h"

// The window that owns a prompt of the calling thread.
//
// Opening a prompt waits for its owner's thread, and the main thread may itself be waiting for a lock
// that the prompting worker holds. So a window of another thread never owns a prompt: an invisible
// topmost window of this thread stands in for it, which also keeps the prompt in front.
class PromptOwner
{
public:
    explicit PromptOwner(HWND wanted);

    HWND Window() const { return m_standIn ? m_standIn.get() : m_wanted; }

private:
    struct Destroyer
    {
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    HWND m_wanted = nullptr;
    UniqueResource<HWND, Destroyer> m_standIn;
};

// True once this thread has been told to quit. That ends a prompt with no answer from the user, and
// what the prompt then returns means nothing.
bool IsQuitPending();

// A message box with the program's caption. Answers the button, or IDCANCEL when the thread quits.
int ShowRequestMessage(HWND owner, const CString& text, UINT style);
