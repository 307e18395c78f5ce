#pragma once

#include "framework/text.h"
#include "sample_host/data/sample_profile.h"

// Fills a fresh profile with a few reviews of its user. The shared reviews need a network folder for
// their feeds; with an empty `share` there are e-mail reviews only.
void WriteExamples(const SampleProfile& profile, const CString& user, const CString& share);
