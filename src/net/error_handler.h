#pragma once

#include <windows.h>

#include <optional>

struct HttpErrorInfo
{
    // String ids, 0 for none. The first two are formats that take the error and the status.
    UINT networkErrorId = 0;
    UINT serverErrorId = 0;
    UINT configErrorId = 0;

    // What went wrong most recently, in the terms of the server and in those of Windows.
    int status = 0;
    DWORD error = 0;
};

class CErrorHandler
{
public:
    virtual ~CErrorHandler() = default;
    virtual void ReportError() = 0;
};

// Keeps the codes of a failed request, and tells the user about it once.
class CHttpErrorHandler : public CErrorHandler
{
public:
    void SetCodes(int status, DWORD error);
    void ReportError() override;
    virtual void ReportConfigError();

    // Without it the codes are not kept, and a report shows a general text.
    std::optional<HttpErrorInfo> m_errorInfo;
    // Gets the codes too, and reports in this handler's place.
    CHttpErrorHandler* m_delegate = nullptr;
    bool m_reportErrors = true;

private:
    bool m_reported = false;
};

void ShowFormattedError(UINT id, int code);
