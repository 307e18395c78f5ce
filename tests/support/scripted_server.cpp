#include "support/scripted_server.h"

#include <winsock2.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

class Socket
{
public:
    explicit Socket(SOCKET socket) : m_socket(socket) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closesocket(m_socket); }

    operator SOCKET() const { return m_socket; }

    // False when the server is told to stop first.
    bool WaitForInput(const std::stop_token& stop) const
    {
        constexpr timeval kPollInterval{.tv_usec = 20'000};
        while (!stop.stop_requested()) {
            fd_set readable{.fd_count = 1, .fd_array = {m_socket}};
            timeval interval = kPollInterval;
            if (select(0, &readable, nullptr, nullptr, &interval) != 0)
                return true;
        }
        return false;
    }

private:
    SOCKET m_socket;
};

SOCKET NewTcpSocket()
{
    static WSADATA winsock;
    [[maybe_unused]] static const int started = WSAStartup(MAKEWORD(2, 2), &winsock);
    // A program that the test starts must not keep the port open.
    return WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                      WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

bool IsWholeRequest(const std::string& bytes)
{
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLengthHeader = "\r\nContent-Length: ";
    const auto headEnd = bytes.find(kEndOfHead);
    if (headEnd == bytes.npos)
        return false;
    const auto header = bytes.find(kLengthHeader);
    const auto bodyLength = header < headEnd ? std::atoi(&bytes[header + kLengthHeader.size()]) : 0;
    return bytes.size() >= headEnd + kEndOfHead.size() + bodyLength;
}

std::optional<std::string> ReadRequest(const Socket& client, const std::stop_token& stop)
{
    std::string request;
    while (!IsWholeRequest(request)) {
        char buffer[4096];
        const int count = client.WaitForInput(stop) ? recv(client, buffer, sizeof(buffer), 0) : 0;
        if (count <= 0)
            return std::nullopt;
        request.append(buffer, count);
    }
    return request;
}

void SendPieces(const Socket& client, const std::vector<std::string>& pieces)
{
    constexpr DWORD kGap = 20;
    for (const std::string& piece : pieces) {
        send(client, piece.data(), piece.size(), 0);
        if (pieces.size() > 1)
            Sleep(kGap);
    }
}

template <typename Value>
void SetOption(const Socket& socket, int level, int option, const Value& value)
{
    setsockopt(socket, level, option, reinterpret_cast<const char*>(&value), sizeof(value));
}

} // namespace

class ScriptedServer::Listener
{
public:
    explicit Listener(Handler handler) : m_handler(std::move(handler))
    {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        int size = sizeof(address);
        if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0
            || getsockname(m_socket, generic, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    int Port() const { return m_port; }

    std::vector<std::string> Requests() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    void Accept(const std::stop_token& stop)
    {
        std::list<std::jthread> connections;
        while (m_socket.WaitForInput(stop))
            connections.emplace_back(
                [this, stop, client = accept(m_socket, nullptr, nullptr)] { Serve(Socket(client), stop); });
    }

    void Serve(const Socket& client, const std::stop_token& stop)
    {
        SetOption(client, IPPROTO_TCP, TCP_NODELAY, BOOL{TRUE});
        while (const auto request = ReadRequest(client, stop)) {
            const ScriptedReply reply = Answer(*request);
            SendPieces(client, reply.pieces);
            switch (reply.ending) {
            case ScriptedReply::Ending::KeepAlive:
                continue;
            case ScriptedReply::Ending::Reset:
                SetOption(client, SOL_SOCKET, SO_LINGER, linger{.l_onoff = TRUE, .l_linger = 0});
                return;
            case ScriptedReply::Ending::Hang:
                // Until the client gives up.
                client.WaitForInput(stop);
                return;
            case ScriptedReply::Ending::Close:
                return;
            }
        }
    }

    ScriptedReply Answer(const std::string& request)
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(request);
        return m_handler(request);
    }

    const Handler m_handler;
    const Socket m_socket{NewTcpSocket()};
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

ScriptedReply HttpReply(int status, std::string_view body, std::string_view headers,
                        ScriptedReply::Ending ending)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(status)
                        + " Scripted\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (ending != ScriptedReply::Ending::KeepAlive)
        bytes += "Connection: close\r\n";
    return {.pieces = {bytes.append(headers).append("\r\n").append(body)}, .ending = ending};
}

ScriptedReply NeverAnswer()
{
    return {.ending = ScriptedReply::Ending::Hang};
}

ScriptedServer::ScriptedServer(Handler handler) : m_listener(std::make_unique<Listener>(std::move(handler)))
{
}

ScriptedServer::ScriptedServer(std::vector<ScriptedReply> script)
    : ScriptedServer([replies = std::move(script), next = std::size_t{0}](const std::string&) mutable {
          return replies.at(std::min(next++, replies.size() - 1));
      })
{
}

ScriptedServer::~ScriptedServer() = default;

CString ScriptedServer::Origin() const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_listener->Port());
}

std::vector<std::string> ScriptedServer::Requests() const
{
    return m_listener->Requests();
}
