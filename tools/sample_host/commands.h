#pragma once

#include "framework/text.h"
#include "sample_host/data/sample_profile.h"

struct HostCommand
{
    CString word;
    CString argument;
    CString folder;
};

// Does what the command asks of the host's records. Where a real host would ask the user for a date or
// an address, this makes one up. Throws std::runtime_error when the command cannot be carried out.
void CarryOut(const HostCommand& command, const SampleProfile& profile);
