// Shows Oakmere with a set of made-up reviews. ./dev demo runs this once Wine and the servers are ready.

#include "demo/scene.h"
#include "demo/tour.h"
#include "driver/build_folder.h"
#include "driver/child_process.h"
#include "driver/wait.h"
#include "driver/window.h"
#include "framework/application.h"

#include <fcntl.h>
#include <io.h>
#include <wininet.h>

#include <cstdio>
#include <cstdlib>

using namespace driver;

namespace {

constexpr char kUsage[] = R"(usage: demo show          leave the window to the user until it is closed
       demo tour FOLDER   check every page, and save screenshots in the folder
       demo clear         remove what an interrupted run has left in the Wine prefix)";

constexpr char kOfflineNote[] =
    "demo: this machine is on no network, so Oakmere will contact no server, not even a local one\n";

// The sample host and the Oakmere that it starts. The host prints to this program's output.
class HostedProgram
{
public:
    const OakmereWindow& Window() const { return m_window; }

    // Waits for as long as the window stays open.
    void AwaitEnd() const
    {
        DWORD code = 0;
        if (WaitForSingleObject(m_process.get(), INFINITE) != WAIT_OBJECT_0
            || !GetExitCodeProcess(m_process.get(), &code) || code != 0 || m_host.AwaitExitCode() != 0)
            throw Error("Oakmere or its host did not end in good order");
    }

    void Close() const
    {
        m_window.Close();
        Await("Oakmere to end", [this] { return m_host.HasEnded(); });
        AwaitEnd();
    }

private:
    static HANDLE InheritableOutput()
    {
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        return output;
    }

    // ./dev lets nothing else run in the prefix, so the first such window is the one.
    static DWORD AwaitProgram()
    {
        return ProcessOf(Await("Oakmere's window", [] { return FindWindowW(kMainWindowClass, nullptr); }));
    }

    ChildProcess m_host{BuildPath(L"tools\\sample_host.exe"), {}, {.output = InheritableOutput()}};
    OakmereWindow m_window{AwaitProgram()};
    UniqueHandle m_process{OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, m_window.Process())};
};

void Run(const CStringArray& arguments)
{
    const CString command = arguments.size() > 1 ? arguments[1] : CString();
    const bool tour = command == L"tour" && arguments.size() == 3;
    if (!tour && command != L"show" && command != L"clear")
        throw Error(kUsage);

    // A scene takes the place of an abandoned one, and leaves nothing behind.
    const Scene scene;
    if (command == L"clear")
        return;

    if (DWORD connection = 0; !InternetGetConnectedState(&connection, 0))
        std::fputs(kOfflineNote, stderr);

    const HostedProgram program;
    if (tour) {
        TakeTour(program.Window(), arguments[2]);
        program.Close();
    } else {
        program.AwaitEnd();
    }
}

} // namespace

int main()
{
    // What is printed goes to a Linux terminal or file.
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        Run(AppArguments());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
