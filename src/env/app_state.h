#pragma once

#include "framework/text.h"

// What the host told the program when it started it. The application object derives from this, so that
// the folders below the window can read it without knowing that object.
struct AppState
{
    // An instance is the one that CurrentApp answers for as long as it lives.
    AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;
    ~AppState();

    // These three are set before any other thread starts and never change.
    CString m_strHostExePath;
    int m_bHostIsEditor = 0;
    int m_bHideReviewActions = 0;

    // A later start can change the address. The main thread writes it, and every other thread reads
    // it, under g_csReviewStatus.
    CString m_strUserEmail;
};

AppState& CurrentApp();
