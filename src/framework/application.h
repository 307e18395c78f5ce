#pragma once

#include "framework/text.h"

#include <windows.h>

// The application object. The entry point calls Run on the one instance.
class CWinApp
{
public:
    virtual ~CWinApp() = default;

    // Answers the exit code of the process.
    int Run();

protected:
    // Prepares OLE, which pictures and embedded controls need, and has Windows start the program
    // again after an update or a crash. A dialog-based program runs its whole life inside its override.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

private:
    bool m_oleStarted = false;
};

// The module that holds the program's resources.
HINSTANCE AppInstance();

// The caption of the program's message boxes. It is set before any other thread starts.
const CString& AppName();
void SetAppName(const CString& name);

// The main window, or null while there is none. Any thread may ask.
HWND AppMainWindow();
void SetAppMainWindow(HWND window);

// The arguments of the process, the program's own path first.
CStringArray AppArguments();
