#include "share_provider/network_share.h"

#include "share_provider/answers.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Wine opens \\server\share as server/share below this folder.
CString UncRoot()
{
    constexpr std::wstring_view kNtPrefix = LR"(\??\)";
    const CString prefix = _wgetenv(L"WINECONFIGDIR");
    if (!prefix.View().starts_with(kNtPrefix))
        throw std::runtime_error("Shares can only be made in a Wine prefix.");
    return prefix.Mid(kNtPrefix.size()) + LR"(\dosdevices\unc\)";
}

} // namespace

NetworkShare::NetworkShare(const CString& server, const CString& share)
    : m_path(LR"(\\)" + server + L"\\" + share), m_backingFolder(UncRoot() + server + L"\\" + share)
{
    // A run that was cut short may have left the share behind.
    Remove();
    fs::create_directories(m_backingFolder.View());
}

NetworkShare::~NetworkShare()
{
    Remove();
}

CString NetworkShare::AddFolder(const CString& name) const
{
    fs::create_directories(fs::path(m_backingFolder.View()) / name.View());
    return m_path + L"\\" + name;
}

void NetworkShare::SetAnswer(const CString& folder, DWORD answer) const
{
    const LSTATUS status = RegSetKeyValueW(HKEY_CURRENT_USER, share_answers::KeyOf(folder),
                                           share_answers::kValue, REG_DWORD, &answer, sizeof answer);
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("The share provider's answer could not be stored.");
}

void NetworkShare::Remove() const
{
    RegDeleteTreeW(HKEY_CURRENT_USER, share_answers::KeyOf(m_path));

    std::error_code ignored;
    const fs::path folder = m_backingFolder.View();
    fs::remove_all(folder, ignored);
    // The server goes with its last share.
    fs::remove(folder.parent_path(), ignored);
}
