#include "tracking/track_task.h"

#include "framework/application.h"
#include "tracking/server_check.h"

#include <memory>

CString TakeTaskKey(WPARAM wParam)
{
    const std::unique_ptr<wchar_t[]> key(reinterpret_cast<wchar_t*>(wParam));
    return key.get();
}

void CTrackTask::Run()
{
    if (Key().IsEmpty())
        return;
    CheckReviewServer(Key());

    auto key = std::make_unique<wchar_t[]>(kTaskKeyCapacity);
    Key().View().copy(key.get(), kTaskKeyCapacity - 1);

    // A post to no window would succeed, and lie in this thread's own queue for ever.
    const HWND window = AppMainWindow();
    if (window && PostMessageW(window, WM_USER_TASK_DONE, reinterpret_cast<WPARAM>(key.get()), 0))
        key.release();
}
