#pragma once

// The ids of the main window's timers.
enum MainWindowTimer
{
    TIMER_RELOAD = 17,
    TIMER_CHECK_SELECTED = 18,
    TIMER_HOST_WATCHDOG = 19,
    TIMER_REFRESH_LIST = 20,
    TIMER_WAITING_WORK = 21,
};
