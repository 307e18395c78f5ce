#pragma once

#include "driver/child_process.h"
#include "framework/handles.h"
#include "framework/text.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct SampleHostOptions
{
    bool editor = true;
    bool hideReviewActions = false;
    // Empty leaves the address in the registry as it is.
    CString userEmail;
    CString selectKey;
    // Empty for the Oakmere.exe of this build.
    CString program;
    // Without it the host only answers commands, until StartProgram is called.
    bool startProgram = true;
    // The host goes on when the program has ended, as a second host does after the hand-over.
    bool stay = false;
};

struct SeenCommand
{
    CString word;
    CString argument;
    // For "CreateFolder" only.
    CString folder;

    bool operator==(const SeenCommand&) const = default;
};

void PrintTo(const SeenCommand& command, std::ostream* out);

// Runs tools/sample_host.exe and steers it. The host serves the reviews that SampleProfile::WriteReviews
// has written (library sample_host_data), and a few examples of its own if there is no such file.
//
// Whatever waits here dispatches this thread's messages, and fails the test at the deadline.
class SampleHost
{
public:
    // Returns when the host takes commands and has started the program, or has ended.
    explicit SampleHost(const SampleHostOptions& options = {});
    SampleHost(const SampleHost&) = delete;
    SampleHost& operator=(const SampleHost&) = delete;
    // Terminates the host and the programs that it started, if they still run.
    ~SampleHost();

    DWORD HostId() const { return m_host->Id(); }
    // Of the program that was started first; 0 when there is none.
    DWORD ProgramId() const { return m_firstProgram; }
    // One more start by the same host. Answers the process id.
    DWORD StartProgram(const CString& selectKey);
    // Answers the exit code. Without an id it is about the program that was started first.
    std::optional<DWORD> WaitForProgramExit(DWORD processId = 0);

    // Ends the host and leaves the program running.
    void Quit();
    std::optional<DWORD> WaitForHostExit();

    // Waits for the oldest command that was not handed out yet. Unless its reply is held, the host
    // has carried it out and signalled the reply by then.
    SeenCommand NextCommand();
    // All that have come so far, without waiting.
    std::vector<SeenCommand> Commands();
    // All that the host has printed so far, one text for each line.
    CStringArray Output();

    // The next command is neither carried out nor answered before ReleaseReply or FailReply.
    void HoldReply();
    void ReleaseReply();
    // The held command, or else the next one, changes nothing and is answered as failed.
    void FailReply();

private:
    using Fields = CStringArray;

    void Steer(const CString& line);
    void ReadOutput();
    void NoteLine(const CString& line);
    bool AwaitOutput(const std::function<bool()>& condition);

    std::optional<driver::ChildProcess> m_host;
    UniqueHandle m_input;
    UniqueHandle m_output;
    std::string m_partialLine;
    CStringArray m_lines;
    // The lines again, by their first field and without it.
    std::map<CString, std::vector<Fields>> m_reports;
    std::map<DWORD, UniqueHandle> m_programs;
    DWORD m_firstProgram = 0;
    std::size_t m_commandsTaken = 0;
    // How many of the commands have been answered or held.
    std::size_t m_commandsSettled = 0;
};
