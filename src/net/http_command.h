#pragma once

#include "net/error_handler.h"
#include "net/http_url.h"

#include <functional>

class CHttpHeadHelper;
class CHttpPkgBuilder;
class CHttpRequest;

class CBaseCommand
{
public:
    virtual ~CBaseCommand() = default;
    virtual void Execute() = 0;
};

// One request, built on its caller's stack: set the members, call Execute once, read the outcome.
class CHttpCommand : public CBaseCommand, public CHttpErrorHandler
{
public:
    explicit CHttpCommand(const CHttpURL& url) : m_url(url) {}
    explicit CHttpCommand(CHttpURL&&) = delete;

    // When true, a reply that is not XML fails the request.
    virtual bool ExpectsXmlReply() const { return false; }

    // The request failed or the user gave up on it. A reply that makes no sense is not a failure.
    bool Failed() const { return m_failed; }
    // It failed because the server refused the user, or the user cancelled a prompt or declined the
    // certificate.
    bool SignInFailed() const { return m_signInFailed; }

    // When false, a refusal fails the request without a credential prompt.
    bool m_interactive = true;
    // Owns the prompts. Null stands for the main window.
    HWND m_owner = nullptr;

protected:
    using ReplyReader = std::function<void(CHttpRequest&)>;

    // Runs the request and, when it succeeds, `readReply`, both under the request lock.
    void RunRequest(const CHttpHeadHelper& head, const CHttpPkgBuilder& builder,
                    const ReplyReader& readReply);
    void SetFailed() { m_failed = true; }

    const CHttpURL& m_url;

private:
    bool m_failed = false;
    bool m_signInFailed = false;
};

// A command that may send a body.
class CHttpRPCCommand : public CHttpCommand
{
public:
    using CHttpCommand::CHttpCommand;

    // False when the command has no body.
    virtual bool BuildBody(CHttpPkgBuilder&) const { return false; }

protected:
    using TextParser = std::function<void(const CString&)>;

    // Sends the body of BuildBody. `parseReply` gets the reply when all of it could be read.
    void RunWithBody(const CHttpHeadHelper& head, const TextParser& parseReply = {});
};
