#pragma once

#include "tracking/task.h"

#include <windows.h>

// Posted to the main window when a check has ended. wParam is the review id, in an array of
// kTaskKeyCapacity units that the receiver frees; TakeTaskKey does that.
constexpr UINT WM_USER_TASK_DONE = WM_USER + 1002;
constexpr int kTaskKeyCapacity = 260;

// The review id of a WM_USER_TASK_DONE. Call it once for each message.
CString TakeTaskKey(WPARAM wParam);

// Checks the server of the review whose id is the key, then tells the main window.
class CTrackTask : public CTask
{
public:
    using CTask::CTask;

    void Run() override;
};
