#pragma once

#include "framework/handles.h"
#include "framework/text.h"

namespace driver {

// Inheritable handles that take the place of a new process's standard streams.
struct StandardStreams
{
    HANDLE input = nullptr;
    // Gets the error output too.
    HANDLE output = nullptr;
};

// Starts a program that may outlive this one, and answers its process. The arguments reach it as they
// are, empty ones and those with blanks or quotes too.
UniqueHandle StartProcess(const CString& program, const CStringArray& arguments,
                          StandardStreams streams = {});

// A program that is ours. It and whatever it starts are ended with this object, and with this process
// should that die first.
class ChildProcess
{
public:
    ChildProcess(const CString& program, const CStringArray& arguments, StandardStreams streams = {});
    ChildProcess(ChildProcess&&) = default;
    ~ChildProcess() { Kill(); }

    HANDLE Handle() const { return m_process.get(); }
    DWORD Id() const { return GetProcessId(m_process.get()); }
    bool HasEnded() const;
    // Waits for the program to end by itself.
    DWORD AwaitExitCode() const;
    // Ends the program alone, and returns once it is gone.
    void Kill();

private:
    UniqueHandle m_job;
    UniqueHandle m_process;
};

} // namespace driver
