#pragma once

#include "framework/text.h"

#include <deque>

// The reviews of removed folders that the host has yet to hear of. One command carries only so many
// ids, and the next may be written only when the host has answered the last.
class RemovalBatches
{
public:
    void Add(const CString& reviewID) { m_reviewIDs.push_back(reviewID); }
    // The argument of the next command, no longer than `maxLength` unless a single id is. Empty when no
    // review is left.
    CString TakeNext(int maxLength);

private:
    std::deque<CString> m_reviewIDs;
};
