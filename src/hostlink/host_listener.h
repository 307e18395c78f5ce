#pragma once

#include "framework/handles.h"
#include "framework/text.h"

// Posted for each reply of the host. The message owns two texts, which TakeHostReply frees.
constexpr UINT WM_USER_HOST_REPLY = WM_USER + 1001;

struct HostReply
{
    CString word;
    // Empty when the host reported a failure.
    CString reviewId;
};

// To be called once for each WM_USER_HOST_REPLY.
HostReply TakeHostReply(WPARAM wParam, LPARAM lParam);

// Starts the thread that posts the host's replies to the window. Empty when it could not be started.
UniqueHandle StartHostListener(HWND window);

// Asks the thread to end, and terminates it when it has not done so within a second.
void StopHostListener(UniqueHandle listener);
