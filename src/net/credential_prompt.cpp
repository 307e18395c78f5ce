#include "net/credential_prompt.h"

#include "framework/immortal.h"
#include "lang/strings.h"
#include "net/prompt_owner.h"
#include "res/resource.h"

#include <wincred.h>
#define SECURITY_WIN32
#include <security.h>

#include <cwchar>
#include <memory>

namespace {

constexpr int kPromptBound = 3;

struct CredFreer
{
    void operator()(const void* memory) const { CredFree(const_cast<void*>(memory)); }
};

template <typename T>
using CredPtr = std::unique_ptr<T, CredFreer>;

struct IdentityFreer
{
    void operator()(PSEC_WINNT_AUTH_IDENTITY_OPAQUE identity) const { SspiFreeAuthIdentity(identity); }
};

using UniqueIdentity = UniqueResource<PSEC_WINNT_AUTH_IDENTITY_OPAQUE, IdentityFreer>;

// What the last prompt returned, for whichever server. It fills in the next one.
UniqueIdentity& SavedIdentity()
{
    return Immortal<UniqueIdentity>();
}

// For the functions that Wine does not export or MinGW cannot import. The library stays loaded.
template <typename Function>
Function* FindSystemFunction(const wchar_t* library, const char* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    const HMODULE module = LoadLibraryW(CString(folder) + L"\\" + library);
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

bool ReadIdentity(const UniqueIdentity& identity, CString& user, CString& password)
{
    PCWSTR name = nullptr;
    PCWSTR domain = nullptr;
    PCWSTR secret = nullptr;
    if (!identity || SspiEncodeAuthIdentityAsStrings(identity.get(), &name, &domain, &secret) != SEC_E_OK)
        return false;
    const CredPtr<const wchar_t> owners[] = {CredPtr<const wchar_t>(name), CredPtr<const wchar_t>(domain),
                                             CredPtr<const wchar_t>(secret)};
    user = name;
    if (domain && *domain)
        user += CString(L"@") + domain;
    password = secret;
    return true;
}

CString FirstNotEmpty(const CString& first, const CString& second)
{
    return first.IsEmpty() ? second : first;
}

CREDUI_INFOW PromptInfo(HWND owner, const CString& message)
{
    return {.cbSize = sizeof(CREDUI_INFOW), .hwndParent = owner, .pszMessageText = message};
}

} // namespace

CCredentialPrompt::CCredentialPrompt(const CString& host) : m_target(FindTarget(host)) {}

std::optional<CCredentialPrompt::Target> CCredentialPrompt::FindTarget(const CString& host)
{
    const auto getTargetInfo =
        FindSystemFunction<decltype(CredGetTargetInfoW)>(L"advapi32.dll", "CredGetTargetInfoW");
    if (!getTargetInfo)
        return Target{.name = host, .package = L"Negotiate", .olderName = host};

    CREDENTIAL_TARGET_INFORMATIONW* found = nullptr;
    if (!getTargetInfo(host, CRED_ALLOW_NAME_RESOLUTION, &found))
        return std::nullopt;
    const CredPtr<CREDENTIAL_TARGET_INFORMATIONW> info(found);

    // The older prompt files credentials by domain, so the host's own name is trimmed from the front.
    const CString dnsName = FirstNotEmpty(info->DnsServerName, info->DnsDomainName);
    const auto trimmed = std::wcsspn(dnsName, host + L".");
    return Target{.name = FirstNotEmpty(info->DnsServerName, info->TargetName),
                  .package = info->PackageName,
                  .olderName = dnsName.Mid(static_cast<int>(trimmed))};
}

CString CCredentialPrompt::Caption() const
{
    return FormatLangString(IDS_CONNECTING_TO, m_target ? m_target->name : CString());
}

bool CCredentialPrompt::PromptSspi(HWND owner, CString& user, CString& password)
{
    const auto prompt =
        FindSystemFunction<decltype(SspiPromptForCredentialsW)>(L"credui.dll", "SspiPromptForCredentialsW");
    const CString message = Caption();
    return prompt && Repeat(owner, [&](HWND window, DWORD error) -> DWORD {
               CREDUI_INFOW info = PromptInfo(window, message);
               UniqueIdentity identity;
               int save = FALSE;
               DWORD result = prompt(m_target->name, &info, error, m_target->package, SavedIdentity().get(),
                                     identity.put(), &save, 0);
               if (result == ERROR_CANCELLED)
                   return result;
               if (result == ERROR_SUCCESS && !ReadIdentity(identity, user, password))
                   result = ERROR_INVALID_DATA;
               SavedIdentity() = std::move(identity);
               return result;
           });
}

bool CCredentialPrompt::PromptCredUI(HWND owner, CString& user, CString& password)
{
    const CString message = Caption();
    wchar_t name[CREDUI_MAX_USERNAME_LENGTH + 1] = {};
    wchar_t secret[CREDUI_MAX_PASSWORD_LENGTH + 1] = {};
    const bool answered = Repeat(owner, [&](HWND window, DWORD error) {
        CREDUI_INFOW info = PromptInfo(window, message);
        BOOL save = FALSE;
        return CredUIPromptForCredentialsW(&info, m_target->olderName, nullptr, error, name, std::size(name),
                                           secret, std::size(secret), &save,
                                           CREDUI_FLAGS_SHOW_SAVE_CHECK_BOX);
    });
    if (answered) {
        user = name;
        password = secret;
    }
    SecureZeroMemory(name, sizeof(name));
    SecureZeroMemory(secret, sizeof(secret));
    return answered;
}

bool CCredentialPrompt::Repeat(HWND owner, const Attempt& attempt)
{
    if (!m_target)
        return false;
    const PromptOwner promptOwner(owner);
    DWORD error = ERROR_SUCCESS;
    for (int shown = 0; shown < kPromptBound; ++shown) {
        const DWORD result = IsQuitPending() ? ERROR_CANCELLED : attempt(promptOwner.Window(), error);
        m_cancelled = result == ERROR_CANCELLED || IsQuitPending();
        if (m_cancelled)
            return false;
        if (result == ERROR_SUCCESS)
            return true;
        error = ERROR_LOGON_FAILURE;
    }
    return false;
}
