#include "tracking/href.h"

#include "env/utf8.h"
#include "net/http_url.h"

#include <charconv>

namespace {

// The href without scheme, host and query.
CString PathOf(const CString& href)
{
    const CString address(href.View().substr(0, href.View().find_first_of(L"?#")));

    // Two slashes begin a host when nothing, or only a scheme, comes before them.
    const int slash = address.Find(L'/');
    const bool hasHost = slash >= 0 && address.Mid(slash, 2) == L"//"
                         && (slash == 0 || address.Left(slash).View().ends_with(L':'));
    if (!hasHost)
        return address;
    const int path = address.Find(L'/', slash + 2);
    return path < 0 ? CString(L"/") : address.Mid(path);
}

// UrlDecode will not do for comparing names: it leaves the escapes of letters, dots and "%" alone.
CString DecodeEscapes(const CString& text)
{
    constexpr std::size_t kDigits = 2;
    constexpr int kHexadecimal = 16;

    const std::string escaped = ToUtf8(text);
    std::string bytes;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char* digits = escaped.data() + i + 1;
        unsigned char value = 0;
        if (escaped[i] == '%' && i + kDigits < escaped.size()
            && std::from_chars(digits, digits + kDigits, value, kHexadecimal).ptr == digits + kDigits) {
            bytes += static_cast<char>(value);
            i += kDigits;
        } else {
            bytes += escaped[i];
        }
    }
    return Utf8ToWide(bytes);
}

} // namespace

CString ResolveHref(const CString& folderUrl, const CString& href)
{
    const CString path = PathOf(href);
    return (path.View().starts_with(L'/') ? CHttpURL(folderUrl).GetOrigin() : folderUrl) + path;
}

CString HrefFileName(const CString& href)
{
    const CString path = PathOf(href);
    return DecodeEscapes(path.Mid(path.ReverseFind(L'/') + 1));
}
