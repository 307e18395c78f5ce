#pragma once

#include "framework/handles.h"
#include "net/http_url.h"

#include <winhttp.h>

class CHttpRequestState;

struct InternetCloser
{
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};

using UniqueInternet = UniqueResource<HINTERNET, InternetCloser>;

// Thrown inside the engine to end the running request. HttpRequestData says what went wrong.
struct RequestFailure
{
};

// All there is to know about the running request, or about the last one.
struct HttpRequestData
{
    void CloseHandles()
    {
        request.reset();
        connection.reset();
        session.reset();
    }

    const CHttpRequestState* state = nullptr;

    UniqueInternet session;
    UniqueInternet connection;
    UniqueInternet request;

    // The last HTTP status and the last system error code; 0 while there was none.
    int status = 0;
    DWORD error = 0;
    // It was the user who ended the request, at one of its prompts. That needs no report.
    bool cancelled = false;
    int resends = 0;

    // Valid only while the request runs.
    const CHttpURL* url = nullptr;
    bool interactive = true;
    HWND owner = nullptr;
};

// A header of the reply, or its status code, as a number. Nothing when the reply has none.
inline std::optional<DWORD> QueryReplyNumber(const HttpRequestData& data, DWORD header)
{
    DWORD number = 0;
    DWORD size = sizeof(number);
    if (!WinHttpQueryHeaders(data.request.get(), header | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &number, &size, WINHTTP_NO_HEADER_INDEX))
        return std::nullopt;
    return number;
}
