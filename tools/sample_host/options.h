#pragma once

#include "framework/text.h"

struct HostOptions
{
    bool help = false;
    bool viewer = false;
    bool hideReviewActions = false;
    bool noStart = false;
    bool stay = false;
    CString userEmail;
    CString selectKey;
    CString program;
    CString share;
};

extern const char kUsage[];

// The first argument is the host's own path. Throws std::runtime_error with the usage text.
HostOptions ParseOptions(const CStringArray& arguments);
