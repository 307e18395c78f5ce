#include "net/http_url.h"

#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <bit>
#include <cwchar>
#include <string>

namespace {

constexpr std::size_t kEscapeLength = 3;

// The byte of the escape that `text` begins with.
std::optional<unsigned char> LeadingEscape(std::wstring_view text)
{
    constexpr std::wstring_view kHexDigits = L"0123456789ABCDEFabcdef";
    if (text.size() < kEscapeLength || text[0] != L'%'
        || text.find_first_not_of(kHexDigits, 1) < kEscapeLength)
        return std::nullopt;
    return static_cast<unsigned char>(std::stoi(std::wstring(text.substr(1, 2)), nullptr, 16));
}

bool IsDecodedAscii(unsigned char byte)
{
    constexpr unsigned char kLastDecodedControl = 0x1E;
    constexpr std::string_view kDecoded = " \"<>#{}|\\^~[]`$&+,;=?@!*()'\x7F";
    return byte <= kLastDecodedControl || kDecoded.find(static_cast<char>(byte)) != kDecoded.npos;
}

// Decodes the one character that the escapes at the start of `text` stand for, and answers how many
// units of `text` it took: 0 when they are to stay as they are.
std::size_t DecodeCharacter(std::wstring_view text, std::wstring& out)
{
    const auto lead = LeadingEscape(text);
    if (!lead)
        return 0;
    if (IsDecodedAscii(*lead)) {
        out += static_cast<wchar_t>(*lead);
        return kEscapeLength;
    }

    // The first byte of a UTF-8 sequence gives its length by its leading ones.
    const auto length = static_cast<std::size_t>(std::countl_one(*lead));
    if (length < 2)
        return 0;
    std::string bytes;
    for (; bytes.size() < length; text.remove_prefix(kEscapeLength)) {
        const auto byte = LeadingEscape(text);
        if (!byte)
            return 0;
        bytes += static_cast<char>(*byte);
    }
    wchar_t units[2];
    const int count =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), length, units, std::size(units));
    out.append(units, count);
    return count > 0 ? length * kEscapeLength : 0;
}

CString Piece(const wchar_t* start, DWORD length)
{
    return start ? CString(std::wstring_view(start, length)) : CString();
}

} // namespace

bool CHttpURL::Parse(const wchar_t* text)
{
    if (!text)
        return false;
    const std::optional<CString> decoded = UrlDecode(text);
    m_text = decoded.value_or(text);
    m_components = decoded ? Crack(m_text) : std::nullopt;
    return IsValid();
}

std::optional<CHttpURL::Components> CHttpURL::Crack(const CString& text)
{
    constexpr auto kPointIntoText = static_cast<DWORD>(-1);
    URL_COMPONENTS parts{.dwStructSize = sizeof(parts),
                         .dwSchemeLength = kPointIntoText,
                         .dwHostNameLength = kPointIntoText,
                         .dwUrlPathLength = kPointIntoText,
                         .dwExtraInfoLength = kPointIntoText};
    // A decoded zero ends the address.
    if (!WinHttpCrackUrl(text, std::wcslen(text), 0, &parts))
        return std::nullopt;

    const CString host = Piece(parts.lpszHostName, parts.dwHostNameLength);
    // The host goes into a header as it is, where a line break would start another.
    if (host.IsEmpty() || std::ranges::any_of(host.View(), [](wchar_t unit) { return unit < L' '; }))
        return std::nullopt;

    const std::wstring_view rest = parts.lpszHostName;
    return Components{.scheme = Piece(parts.lpszScheme, parts.dwSchemeLength),
                      .hostName = host,
                      .authority = CString(rest.substr(0, rest.find(L'/'))).TrimRight(L':'),
                      .path = Piece(parts.lpszUrlPath, parts.dwUrlPathLength),
                      .extraInfo = Piece(parts.lpszExtraInfo, parts.dwExtraInfoLength),
                      .port = parts.nPort};
}

CString CHttpURL::GetHostName() const
{
    return ComponentsOrEmpty().hostName;
}

std::uint16_t CHttpURL::GetPort() const
{
    return ComponentsOrEmpty().port;
}

CString CHttpURL::GetPath() const
{
    return ComponentsOrEmpty().path;
}

CString CHttpURL::GetExtraInfo() const
{
    return ComponentsOrEmpty().extraInfo;
}

CString CHttpURL::GetAuthority() const
{
    return ComponentsOrEmpty().authority;
}

CString CHttpURL::GetOrigin() const
{
    return IsValid() ? m_components->scheme + L"://" + m_components->authority : CString();
}

CString CHttpURL::GetDirectory() const
{
    if (!IsValid())
        return {};
    CString path = GetPath();
    CutPdfFileName(path);
    return path.TrimRight(L'/') + L"/";
}

bool CHttpURL::IsHttps() const
{
    return IsValid()
           && (m_components->port == INTERNET_DEFAULT_HTTPS_PORT
               || m_components->scheme.EqualsNoCase(L"https"));
}

void CutPdfFileName(CString& path)
{
    const CString extension = path.Mid(path.ReverseFind(L'.'));
    const int slash = path.ReverseFind(L'/');
    if (slash >= 0 && (extension.EqualsNoCase(L".pdf") || extension.EqualsNoCase(L".ppdf")))
        path = path.Left(slash + 1);
}

std::optional<CString> UrlDecode(const CString& text)
{
    std::wstring_view rest = text.View();
    if (rest.ends_with(L'%'))
        return std::nullopt;

    std::wstring decoded;
    while (!rest.empty()) {
        const std::size_t taken = DecodeCharacter(rest, decoded);
        if (taken == 0)
            decoded += rest.front();
        rest.remove_prefix(std::max<std::size_t>(taken, 1));
    }
    return CString(std::move(decoded));
}
