#pragma once

#include "env/app_state.h"
#include "framework/application.h"
#include "framework/handles.h"
#include "tracking/cloud_access.h"

// The program: reads the host's command line, makes sure that it runs once for each edition of the
// host, and runs the main window.
class COakmereApp : public CWinApp, public AppState, public CloudAccess
{
public:
    // Adds a host process to watch, unless it is watched already.
    void AddUniqueString(const CString& processId);

    // The node to select at the start.
    CString m_strSelectKey;
    // The program ends when none of these processes is left.
    CStringArray m_arrHostPids;

protected:
    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    bool ReadCommandLine(const CStringArray& arguments);
    // True when the arguments went to a running program, and this start is to end.
    bool CheckSingleInstance(const CStringArray& arguments);
    void InitializeLanguage() const;
    void ShowUsage();
    static LRESULT CALLBACK MessageBoxCbtProc(int code, WPARAM wParam, LPARAM lParam);

    // Nobody ever takes it: only its existence counts.
    UniqueHandle m_hInstanceMutex;
    ULONG_PTR m_gdiplusToken = 0;
    HHOOK m_hMsgBoxHook = nullptr;
};

extern COakmereApp theApp;
