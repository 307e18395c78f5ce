#pragma once

#include "framework/immortal.h"
#include "net/body_builder.h"
#include "net/head_helpers.h"
#include "net/request_data.h"

// A request goes from Initial (nothing open) to Open (ready to send), Sent (awaiting the answer) and
// End, and back to an earlier state for every new attempt. The states keep nothing themselves.
// Whatever fails, or does not belong to the current state, throws RequestFailure.
class CHttpRequestState
{
public:
    virtual ~CHttpRequestState() = default;

    virtual void Open(HttpRequestData&, const CHttpHeadHelper&) const { throw RequestFailure{}; }
    // False when the request has to be opened anew.
    virtual bool Send(HttpRequestData&, const CHttpPkgBuilder&) const { throw RequestFailure{}; }
    // False when the request has to be sent again.
    virtual bool Receive(HttpRequestData&) const { throw RequestFailure{}; }
    virtual void Close(HttpRequestData&) const { throw RequestFailure{}; }

protected:
    // True when the error has been dealt with, so that another attempt makes sense.
    virtual bool HandleError(HttpRequestData&, DWORD) const { return false; }

    // Records the error, and ends the request unless HandleError deals with it.
    void RecoverOrFail(HttpRequestData& data, DWORD error) const
    {
        data.error = error;
        if (!HandleError(data, error))
            throw RequestFailure{};
    }
};

class CHttpRqtStateInitial : public CHttpRequestState
{
public:
    void Open(HttpRequestData& data, const CHttpHeadHelper& head) const override;

private:
    static void ApplyCredentials(const HttpRequestData& data);
};

class CHttpRqtStateOpen : public CHttpRequestState
{
public:
    bool Send(HttpRequestData& data, const CHttpPkgBuilder& builder) const override;

private:
    bool HandleError(HttpRequestData& data, DWORD error) const override;

    static void WriteBody(HttpRequestData& data, const CHttpPkgBuilder& builder);
    static bool AskTrustCertificate(HttpRequestData& data);
    static void ApplyCertificateTrust(const HttpRequestData& data);
};

class CHttpRqtStateSent : public CHttpRequestState
{
public:
    bool Receive(HttpRequestData& data) const override;

private:
    bool HandleError(HttpRequestData& data, DWORD error) const override;

    // True for a success; false when the request is to be sent again.
    bool OnStatus(HttpRequestData& data, int status) const;
    static void OnAuthRequired(HttpRequestData& data);
    static void PromptCredentials(HttpRequestData& data);
};

class CHttpRqtStateEnd : public CHttpRequestState
{
public:
    void Close(HttpRequestData& data) const override { data.CloseHandles(); }
};

template <typename State>
void EnterState(HttpRequestData& data)
{
    data.state = &Immortal<State>();
}
