// The entry points of the COM server.

#include "browser_engine/module.h"
#include "browser_engine/web_browser.h"

#include <olectl.h>

namespace {

constexpr wchar_t kServerKey[] = L"CLSID\\{8856F961-340A-11D0-A96B-00C04FD705A2}\\InprocServer32";
constexpr wchar_t kSystemServer[] = L"ieframe.dll";

class BrowserFactory : public ComObject<IClassFactory>
{
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) noexcept override
    {
        *result = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : ComPtr(new WebBrowser)->QueryInterface(id, result);
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

// Names the DLL that serves the WebBrowser control.
HRESULT SetServer(const std::wstring& path)
{
    // On Windows this would take the real control away from every program on the machine.
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return E_ACCESSDENIED;
    return HRESULT_FROM_WIN32(RegSetKeyValueW(HKEY_CLASSES_ROOT, kServerKey, nullptr, REG_SZ, path.c_str(),
                                              (path.size() + 1) * sizeof(wchar_t)));
}

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result)
{
    *result = nullptr;
    if (classId != CLSID_WebBrowser)
        return CLASS_E_CLASSNOTAVAILABLE;
    return ComPtr(new BrowserFactory)->QueryInterface(id, result);
}

// The window class refers to this module for as long as the process runs.
STDAPI DllCanUnloadNow()
{
    return S_FALSE;
}

STDAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(ThisModule(), path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? SetServer(path) : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer()
{
    return SetServer(kSystemServer);
}
