#pragma once

#include "framework/text.h"

#include <cstdint>
#include <optional>

// The address of one request, decoded and split. While it holds no valid address, every getter but
// GetText answers empty or false.
class CHttpURL
{
public:
    explicit CHttpURL(const wchar_t* text) { Parse(text); }

    // Replaces the address. A null text changes nothing.
    bool Parse(const wchar_t* text);

    bool IsValid() const { return m_components.has_value(); }
    // The whole address as UrlDecode left it.
    const CString& GetText() const { return m_text; }

    CString GetHostName() const;
    std::uint16_t GetPort() const;
    CString GetPath() const;
    // The query, with its "?".
    CString GetExtraInfo() const;
    // The host, and the port where the address writes one.
    CString GetAuthority() const;
    // "scheme://authority": the user's answers to prompts are remembered for each of these.
    CString GetOrigin() const;
    // The folder that the address names, or that holds the document it names. It ends in one "/".
    CString GetDirectory() const;
    bool IsHttps() const;

private:
    struct Components
    {
        CString scheme;
        CString hostName;
        CString authority;
        CString path;
        CString extraInfo;
        std::uint16_t port = 0;
    };

    static std::optional<Components> Crack(const CString& text);
    Components ComponentsOrEmpty() const { return m_components.value_or(Components{}); }

    CString m_text;
    std::optional<Components> m_components;
};

// Cuts a path that names a ".pdf" or ".ppdf" file after its last "/".
void CutPdfFileName(CString& path);

// Decodes the escapes of control characters, of most punctuation and of whole UTF-8 sequences. Those of
// "/", "%", ":", letters and digits stay. There is no answer for a text that ends in "%".
std::optional<CString> UrlDecode(const CString& text);
