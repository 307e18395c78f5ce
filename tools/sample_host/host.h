#pragma once

#include "framework/handles.h"
#include "sample_host/options.h"
#include "sample_host/responder.h"

#include <vector>

// Starts Oakmere and serves it, and follows the lines on the standard input.
class Host
{
public:
    Host(HostOptions options, const SampleProfile& profile);

    // Returns when the host is to end.
    void Run();

private:
    void StartProgram(const CString& selectKey);
    void OnProgramEnded(std::size_t position);
    void OnInput();

    HostOptions m_options;
    Responder m_responder;
    std::vector<UniqueHandle> m_programs;
    bool m_done = false;
};
