/*
 * Starts programs with exactly quoted arguments and ties those of ChildProcess to a job that ends
 * them. The destructor first kills the program itself; closing the job's last handle then ends
 * whatever else runs in it.
 */
#include "driver/child_process.h"

#include "driver/wait.h"

namespace driver {

namespace {

// Backslashes are special only where a quote follows them.
std::wstring Quote(std::wstring_view argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t unit : argument) {
        // The run of backslashes is already copied once. Adding it again plus one makes one
        // backslash before a quote into three, which are read back as a backslash and a plain
        // quote.
        if (unit == L'"')
            quoted.append(backslashes + 1, L'\\');
        backslashes = unit == L'\\' ? backslashes + 1 : 0;
        quoted += unit;
    }
    // Doubles a final run, which would otherwise escape the closing quote.
    return quoted.append(backslashes, L'\\') + L'"';
}

UniqueHandle CreateKillingJob()
{
    UniqueHandle job{CreateJobObjectW(nullptr, nullptr)};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{
        .BasicLimitInformation = {.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE}};
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

} // namespace

UniqueHandle StartProcess(const CString& program, const CStringArray& arguments, StandardStreams streams)
{
    std::wstring commandLine = Quote(program.View());
    for (const CString& argument : arguments)
        commandLine += L' ' + Quote(argument.View());

    // Handles are inherited only when a stream is redirected.
    const bool redirected = streams.input || streams.output;
    STARTUPINFOW startup{.cb = sizeof startup,
                         .dwFlags = redirected ? STARTF_USESTDHANDLES : 0u,
                         .hStdInput = streams.input,
                         .hStdOutput = streams.output,
                         .hStdError = streams.output};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, redirected, 0, nullptr, nullptr,
                        &startup, &started)) {
        // Read first, because building the message could change it.
        const DWORD error = GetLastError();
        throw Error(Quoted(program) + " could not be started: error " + std::to_string(error));
    }
    const UniqueHandle thread{started.hThread};
    return UniqueHandle{started.hProcess};
}

ChildProcess::ChildProcess(const CString& program, const CStringArray& arguments, StandardStreams streams)
    : m_job(CreateKillingJob()), m_process(StartProcess(program, arguments, streams))
{
    AssignProcessToJobObject(m_job.get(), m_process.get());
}

bool ChildProcess::HasEnded() const
{
    return WaitForSingleObject(m_process.get(), 0) == WAIT_OBJECT_0;
}

// The code is read after the end, as a running process would report STILL_ACTIVE.
DWORD ChildProcess::AwaitExitCode() const
{
    Await("the program to end", [this] { return HasEnded(); });
    DWORD code = 0;
    GetExitCodeProcess(m_process.get(), &code);
    return code;
}

void ChildProcess::Kill()
{
    // The handle is empty once this object has been moved from.
    if (m_process && TerminateProcess(m_process.get(), ERROR_PROCESS_ABORTED))
        WaitForSingleObject(m_process.get(), INFINITE);
}

} // namespace driver
