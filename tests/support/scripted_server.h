#pragma once

#include "framework/text.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a scripted server does with one request.
struct ScriptedReply
{
    enum class Ending
    {
        Close,
        Reset,
        // Reads the next request from the same connection.
        KeepAlive,
        // Leaves the client waiting for as long as the server lives.
        Hang,
    };

    // Sent as they are, with a moment between two of them so that they arrive apart.
    std::vector<std::string> pieces;
    Ending ending = Ending::Close;
};

// A well-formed reply. Each of `headers` ends in "\r\n".
ScriptedReply HttpReply(int status, std::string_view body = {}, std::string_view headers = {},
                        ScriptedReply::Ending ending = ScriptedReply::Ending::Close);
ScriptedReply NeverAnswer();

// An HTTP server on a free loopback port, for the answers that a real server will not give.
class ScriptedServer
{
public:
    // Gets the bytes of a request, head and body. Calls come from the server's threads, one at a time.
    using Handler = std::function<ScriptedReply(const std::string& request)>;

    explicit ScriptedServer(Handler handler);
    // Answers with these in turn, and with the last from then on.
    explicit ScriptedServer(std::vector<ScriptedReply> script);
    ~ScriptedServer();

    // Such as "http://127.0.0.1:49152".
    CString Origin() const;
    std::vector<std::string> Requests() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};
