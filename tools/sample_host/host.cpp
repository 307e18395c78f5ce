/*
 * Runs a loop on one thread that waits for input lines, commands and the end of started programs,
 * and handles one of them per pass. Input goes to OnInput, commands to the responder, and an ended
 * program is reported and dropped. The handlers set m_done when the loop is to stop.
 */
#include "sample_host/host.h"

#include "driver/build_folder.h"
#include "driver/child_process.h"
#include "sample_host/console.h"

#include <stdexcept>

namespace {

// The order of the handles that the host waits for.
enum Wakeup : DWORD
{
    // These match the places in the handle list that Run builds. Programs follow from place 2, so
    // wakeup 4 means m_programs[2].
    InputLine,
    Command,
    FirstProgram,
};

CString OwnPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

CString IdOf(const UniqueHandle& process)
{
    return std::to_wstring(GetProcessId(process.get()));
}

} // namespace

// The responder is set up from m_options, not from the moved-from parameter, so m_options must
// stay declared before it.
Host::Host(HostOptions options, const SampleProfile& profile)
    : m_options(std::move(options)), m_responder(!m_options.viewer, profile)
{
    if (m_options.program.IsEmpty())
        m_options.program = BuildPath(L"Oakmere.exe");
}

void Host::Run()
{
    const HANDLE input = StartReadingInput();
    if (!m_options.noStart)
        StartProgram(m_options.selectKey);
    PrintLine({L"ready"});

    while (!m_done) {
        // Built anew in each pass, since programs come and go.
        std::vector<HANDLE> handles{input, m_responder.CommandEvent()};
        for (const UniqueHandle& program : m_programs)
            handles.push_back(program.get());

        // If several handles are ready, the lowest place wins, so a "hold" already read takes
        // effect before a waiting command. The call accepts at most 64 handles, which leaves room
        // for 62 programs.
        const DWORD wakeup = WaitForMultipleObjects(handles.size(), handles.data(), FALSE, INFINITE);
        if (wakeup == InputLine)
            OnInput();
        else if (wakeup == Command)
            m_responder.OnCommand();
        else if (wakeup < handles.size())
            OnProgramEnded(wakeup - FirstProgram);
        else
            throw std::runtime_error("Cannot wait for commands.");
    }
}

void Host::StartProgram(const CString& selectKey)
{
    CStringArray arguments{L"runoakmere", OwnPath(), selectKey, std::to_wstring(GetCurrentProcessId()),
                           m_options.viewer ? L"0" : L"1"};
    if (!m_options.viewer)
        arguments.emplace_back(m_options.hideReviewActions ? L"1" : L"0");

    m_programs.push_back(driver::StartProcess(m_options.program, arguments));
    PrintLine({L"started", IdOf(m_programs.back())});
}

void Host::OnProgramEnded(std::size_t position)
{
    DWORD code = 0;
    GetExitCodeProcess(m_programs[position].get(), &code);
    PrintLine({L"ended", IdOf(m_programs[position]), std::to_wstring(code)});

    // Later programs move down one place, which is harmless because the next pass numbers them
    // afresh.
    m_programs.erase(m_programs.begin() + position);
    m_done = m_programs.empty() && !m_options.stay;
}

void Host::OnInput()
{
    const std::optional<CString> line = TakeInputLine();
    if (!line) {
        // Without the stay option, the end of the input is ignored and the last program to end
        // stops the host.
        m_done = m_options.stay;
        return;
    }

    // The added space makes a line of one word work too: "quit" gives 4, and "start Budget" gives
    // 5 with the key from 6 on.
    const int wordEnd = (*line + L" ").Find(L' ');
    const CString word = line->Left(wordEnd);
    if (word == L"hold")
        m_responder.Hold();
    else if (word == L"release")
        m_responder.Release();
    else if (word == L"fail")
        m_responder.Fail();
    else if (word == L"start")
        StartProgram(line->Mid(wordEnd + 1));
    else if (word == L"quit")
        m_done = true;
    else
        return PrintLine({L"error", L"Not understood: " + *line});
    PrintLine({L"done", word});
}
