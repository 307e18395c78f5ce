#pragma once

#include "env/app_state.h"
#include "framework/text.h"

#include <windows.h>

// Creates the key when it is missing. A failure fails the running test.
void WriteRegistryString(HKEY root, const CString& key, const CString& name, const CString& text);

// A machine on which the host has left nothing yet: its registry keys in both hives and its data
// folders are removed at the start and at the end of the scope. Programs that the test starts see the same.
class CleanHostData
{
public:
    CleanHostData();
    CleanHostData(const CleanHostData&) = delete;
    CleanHostData& operator=(const CleanHostData&) = delete;
    ~CleanHostData();
};

// The same, together with the state that CurrentApp answers. GetCollabDataFolder and HostRegistryRoot
// tell where the test's data belongs.
class HostProfile : public AppState
{
public:
    explicit HostProfile(bool editor = true);

    // Sets the address both in the host's registry and in the application's state.
    void SetUserEmail(const CString& address);

private:
    CleanHostData m_clean;
};
