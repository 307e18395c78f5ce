#include "servers/review_servers.h"

#include "driver/build_folder.h"
#include "env/host_environment.h"
#include "env/utf8.h"
#include "framework/file.h"
#include "net/cloud_settings.h"
#include "net/request_data.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

constexpr wchar_t kLoopback[] = L"127.0.0.1";

// Wine shows the machine's own files as drive Z.
CString WindowsPath(const CString& unixPath)
{
    return (L"Z:" + unixPath).Replace(L"/", L"\\");
}

CString EscapePath(const CString& path)
{
    std::string escaped;
    for (const unsigned char byte : ToUtf8(path)) {
        char escape[std::size("%00")];
        std::snprintf(escape, std::size(escape), byte == '/' ? "/" : "%%%02X", byte);
        escaped += escape;
    }
    return Utf8ToWide(escaped);
}

// Bare WinHTTP, so that setting a test up neither relies on the code under test nor waits for its lock.
DWORD Send(const CString& port, const wchar_t* verb, const CString& path, std::string_view body = {})
{
    HttpRequestData http;
    http.session.reset(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0));
    http.connection.reset(WinHttpConnect(http.session.get(), kLoopback, std::stoi(port.GetString()), 0));
    http.request.reset(
        WinHttpOpenRequest(http.connection.get(), verb, EscapePath(path), nullptr, nullptr, nullptr, 0));
    const bool answered = WinHttpSendRequest(http.request.get(), nullptr, 0, const_cast<char*>(body.data()),
                                             body.size(), body.size(), 0)
                          && WinHttpReceiveResponse(http.request.get(), nullptr);
    return answered ? QueryReplyNumber(http, WINHTTP_QUERY_STATUS_CODE).value_or(0) : 0;
}

void Create(const CString& port, const wchar_t* verb, const CString& path, std::string_view body = {})
{
    const DWORD status = Send(port, verb, path, body);
    if (status != HTTP_STATUS_CREATED && status != HTTP_STATUS_NO_CONTENT)
        throw std::runtime_error("cannot create " + ToUtf8(path) + ": status " + std::to_string(status));
}

void WriteMachineSetting(const wchar_t* name, const CString& text)
{
    const DWORD size = (text.GetLength() + 1) * sizeof(wchar_t);
    for (const bool editor : {true, false}) {
        if (RegSetKeyValueW(HKEY_LOCAL_MACHINE, HostMachineKey(editor), name, REG_SZ, text.GetString(), size)
            != ERROR_SUCCESS)
            throw std::runtime_error("cannot write the setting " + ToUtf8(name));
    }
}

} // namespace

ReviewServers::ReviewServers()
{
    CFile file;
    if (!file.Open(BuildPath(L"servers.txt"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        throw std::runtime_error("the review servers are not running; tools/servers/servers starts them");
    std::istringstream lines(file.ReadAll());
    for (std::string name, value; std::getline(lines, name, '=') && std::getline(lines, value);)
        m_settings[name] = Utf8ToWide(value);
}

CString ReviewServers::HttpOrigin() const
{
    return CString(L"http://") + Authority("http_port");
}

CString ReviewServers::HttpsOrigin() const
{
    return CString(L"https://") + Authority("https_port");
}

void ReviewServers::MakeWebFolder(const CString& folder) const
{
    const CString path = CString(L"/web/") + folder + L"/";
    Send(Setting("setup_port"), L"DELETE", path);
    Create(Setting("setup_port"), L"MKCOL", path);
}

void ReviewServers::PutWebFile(const CString& folder, const CString& name, std::string_view bytes) const
{
    Create(Setting("setup_port"), L"PUT", CString(L"/web/") + folder + L"/" + name, bytes);
}

CString ReviewServers::WebFolderPath(const CString& folder) const
{
    return WindowsPath(Setting("web_folder") + L"/" + folder + L"/");
}

CString ReviewServers::CloudOrigin() const
{
    return CString(L"https://") + Authority("cloud_port");
}

CString ReviewServers::CloudToken() const
{
    return Setting("cloud_token");
}

CString ReviewServers::CloudCertificatePath() const
{
    return WindowsPath(Setting("cloud_certificate"));
}

void ReviewServers::PutCloudReviewList(const CString& reviewId, std::string_view reply) const
{
    Create(Setting("setup_port"), L"PUT", CString(L"/cloud/lists/") + reviewId, reply);
}

void ReviewServers::WriteCloudSettings() const
{
    WriteMachineSetting(kCloudHostValue, Authority("cloud_port"));
    WriteMachineSetting(kCloudKeyValue, Setting("cloud_key"));
    WriteMachineSetting(kCloudVectorValue, Setting("cloud_vector"));
}

void ReviewServers::RemoveCloudSettings()
{
    for (const bool editor : {true, false}) {
        for (const wchar_t* name : {kCloudHostValue, kCloudKeyValue, kCloudVectorValue})
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, HostMachineKey(editor), name);
    }
}

const CString& ReviewServers::Setting(const std::string& name) const
{
    const auto found = m_settings.find(name);
    if (found == m_settings.end())
        throw std::runtime_error("servers.txt lacks " + name);
    return found->second;
}

CString ReviewServers::Authority(const std::string& portName) const
{
    return CString(kLoopback) + L":" + Setting(portName);
}
