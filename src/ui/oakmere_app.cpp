#include "ui/oakmere_app.h"

#include "env/host_environment.h"
#include "hostlink/host_commands.h"
#include "lang/fonts.h"
#include "lang/language.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "ui/command_line.h"
#include "ui/oakmere_dlg.h"
#include "ui/single_instance.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>

void COakmereApp::AddUniqueString(const CString& processId)
{
    if (std::ranges::find(m_arrHostPids, processId) == m_arrHostPids.end())
        m_arrHostPids.push_back(processId);
}

BOOL COakmereApp::InitInstance()
{
    const CStringArray arguments = AppArguments();
    if (!ReadCommandLine(arguments))
        return TRUE;

    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    if (CheckSingleInstance(arguments))
        return FALSE;

    const Gdiplus::GdiplusStartupInput gdiplusInput;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &gdiplusInput, nullptr);
    InitializeLanguage();
    OpenBroadcastStore();
    RegisterMainWindowClass();

    COakmereDlg mainWindow;
    mainWindow.DoModal();
    return FALSE;
}

int COakmereApp::ExitInstance()
{
    LangReleaseFonts();
    LangReleaseDocument();
    g_pBroadcastStore.reset();
    if (m_gdiplusToken)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
    return CWinApp::ExitInstance();
}

bool COakmereApp::ReadCommandLine(const CStringArray& arguments)
{
    if (!HasHostArgumentCount(arguments))
        ShowUsage();
    if (!IsHostCommandLine(arguments))
        return false;

    m_strHostExePath = arguments[ArgHostExePath];
    m_strSelectKey = arguments[ArgSelectKey];
    m_bHostIsEditor = _wtoi(arguments[ArgHostIsEditor]);
    if (m_bHostIsEditor && arguments.size() > ArgHideReviewActions)
        m_bHideReviewActions = _wtoi(arguments[ArgHideReviewActions]);
    m_strUserEmail = ReadHostIdentity(kIdentityEmailAddress);
    return true;
}

bool COakmereApp::CheckSingleInstance(const CStringArray& arguments)
{
    SetAppName(m_bHostIsEditor ? L"Oakmere" : L"Oakmere_Lookout");
    m_hInstanceMutex.reset(CreateMutexW(nullptr, FALSE, AppName()));
    // When the other program has no window this one goes on, but with no host to watch, so it soon ends.
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return ForwardToRunningInstance(arguments);

    AddUniqueString(arguments[ArgHostPid]);
    return false;
}

void COakmereApp::InitializeLanguage() const
{
    LangInitialize(m_bHostIsEditor ? LangHostAtelier : LangHostLookout);
}

void COakmereApp::ShowUsage()
{
    InitializeLanguage();
    m_hMsgBoxHook = SetWindowsHookExW(WH_CBT, MessageBoxCbtProc, AppInstance(), GetCurrentThreadId());
    MessageBoxW(nullptr, LoadLangString(IDS_USAGE), LoadLangString(IDS_APP_TITLE),
                MB_OK | MB_ICONEXCLAMATION);
}

// A message box labels its button in the language of Windows, which need not be the host's.
LRESULT CALLBACK COakmereApp::MessageBoxCbtProc(int code, WPARAM wParam, LPARAM)
{
    if (code == HCBT_ACTIVATE) {
        SetDlgItemTextW(reinterpret_cast<HWND>(wParam), IDOK, LoadLangString(IDS_OK));
        UnhookWindowsHookEx(theApp.m_hMsgBoxHook);
    }
    return 0;
}
