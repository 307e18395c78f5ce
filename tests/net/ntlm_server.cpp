#include "ntlm_server.h"

#include "core/base64.h"
#include "env/utf8.h"

#include <windows.h>

#include <bcrypt.h>

namespace {

// A challenge message for Unicode names and NTLMv2, and the random number in it.
constexpr char kChallengeMessage[] =
    "TlRMTVNTUAACAAAAAgACADAAAAAFgokAMDEyMzQ1NjcAAAAAAAAAABAAEAAyAAAARAACAAIARAABAAIAUwAAAAAA";
constexpr char kChallenge[] = "01234567";

// Places in the client's messages.
constexpr std::size_t kTypeOffset = 8;
constexpr std::size_t kResponseField = 20;
constexpr std::size_t kDomainField = 28;
constexpr char kNegotiateType = 1;

constexpr std::size_t kHashSize = 16;

std::string Utf16Bytes(const CString& text)
{
    return {reinterpret_cast<const char*>(text.GetString()), text.GetLength() * sizeof(wchar_t)};
}

PUCHAR Bytes(std::string& text)
{
    return reinterpret_cast<PUCHAR>(text.data());
}

// With a key, the HMAC.
std::string Hash(const wchar_t* algorithm, std::string data, std::string key = {})
{
    BCRYPT_ALG_HANDLE provider = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    std::string digest(kHashSize, '\0');
    BCryptOpenAlgorithmProvider(&provider, algorithm, nullptr, key.empty() ? 0 : BCRYPT_ALG_HANDLE_HMAC_FLAG);
    BCryptCreateHash(provider, &hash, nullptr, 0, key.empty() ? nullptr : Bytes(key), key.size(), 0);
    BCryptHashData(hash, Bytes(data), data.size(), 0);
    BCryptFinishHash(hash, Bytes(digest), digest.size(), 0);
    BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(provider, 0);
    return digest;
}

std::string Field(const std::string& message, std::size_t place)
{
    struct
    {
        WORD length;
        WORD capacity;
        DWORD offset;
    } field{};
    message.copy(reinterpret_cast<char*>(&field), sizeof(field), place);
    return message.substr(field.offset, field.length);
}

// Empty when the request carries none.
std::string NtlmMessageOf(const std::string& request)
{
    constexpr std::string_view kHeader = "\r\nAuthorization: NTLM ";
    const auto header = request.find(kHeader);
    if (header == request.npos)
        return {};
    const auto start = header + kHeader.size();
    CQN_NarrowStr message;
    CQN_B64Decoder(L'=').Decode(Utf8ToWide(request.substr(start, request.find('\r', start) - start)).View(),
                                message);
    return std::string(message.View());
}

bool ProvesPassword(const std::string& message, const CString& user, const CString& password)
{
    const std::string response = Field(message, kResponseField);
    if (response.size() <= kHashSize)
        return false;
    std::wstring capitals(user.View());
    CharUpperW(capitals.data());
    const std::string key = Hash(BCRYPT_MD5_ALGORITHM, Utf16Bytes(capitals) + Field(message, kDomainField),
                                 Hash(BCRYPT_MD4_ALGORITHM, Utf16Bytes(password)));
    return response.starts_with(Hash(BCRYPT_MD5_ALGORITHM, kChallenge + response.substr(kHashSize), key));
}

} // namespace

ScriptedServer::Handler NtlmServer(const CString& user, const CString& password)
{
    return [user, password](const std::string& request) {
        const std::string message = NtlmMessageOf(request);
        std::string offer = "WWW-Authenticate: NTLM";
        if (!message.empty() && message.at(kTypeOffset) == kNegotiateType)
            offer.append(" ").append(kChallengeMessage);
        else if (!message.empty() && ProvesPassword(message, user, password))
            return HttpReply(200);
        return HttpReply(401, "", offer + "\r\n", ScriptedReply::Ending::KeepAlive);
    };
}
