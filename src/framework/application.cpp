#include "framework/application.h"

#include <ole2.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <atomic>
#include <exception>

namespace {

CString g_appName;
std::atomic<HWND> g_mainWindow = nullptr;

} // namespace

int CWinApp::Run()
{
    try {
        InitInstance();
    } catch (const std::exception&) {
        ExitInstance();
        return 1;
    }
    return ExitInstance();
}

BOOL CWinApp::InitInstance()
{
    m_oleStarted = SUCCEEDED(OleInitialize(nullptr));
    RegisterApplicationRestart(PathGetArgsW(GetCommandLineW()), 0);
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_oleStarted)
        OleUninitialize();
    return 0;
}

HINSTANCE AppInstance()
{
    return GetModuleHandleW(nullptr);
}

const CString& AppName()
{
    return g_appName;
}

void SetAppName(const CString& name)
{
    g_appName = name;
}

HWND AppMainWindow()
{
    return g_mainWindow;
}

void SetAppMainWindow(HWND window)
{
    g_mainWindow = window;
}

CStringArray AppArguments()
{
    int count = 0;
    wchar_t** vector = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!vector)
        return {};
    CStringArray arguments(vector, vector + count);
    LocalFree(vector);
    return arguments;
}
