#pragma once

#include "tracking/sync_data.h"

#include <unordered_set>

// The people of a review other than the user, each once, the first found first.
class Participants
{
public:
    explicit Participants(const CString& userEmail);

    void Add(const CString& address);

    const CStringArray& Addresses() const { return m_addresses; }
    // The user's address was among those added.
    bool UserFound() const { return m_userFound; }

private:
    CString m_userKey;
    std::unordered_set<CString> m_keys;
    CStringArray m_addresses;
    bool m_userFound = false;
};

// The initiator and all the recipients of a review.
Participants CollectParticipants(const SyncDataItem& item, const CString& userEmail);
