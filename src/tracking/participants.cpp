#include "tracking/participants.h"

#include "env/address_lists.h"
#include "tracking/review_paths.h"

namespace {

// People are told apart by the names of their feeds. An address that itself holds ".at." does not come
// back from its file name as it was, and would otherwise be counted twice.
CString KeyOf(const CString& address)
{
    return ReviewerFileName(address).MakeLower();
}

} // namespace

Participants::Participants(const CString& userEmail) : m_userKey(KeyOf(userEmail)) {}

void Participants::Add(const CString& address)
{
    if (address.IsEmpty())
        return;

    CString key = KeyOf(address);
    if (key == m_userKey)
        m_userFound = true;
    else if (m_keys.insert(std::move(key)).second)
        m_addresses.push_back(address);
}

Participants CollectParticipants(const SyncDataItem& item, const CString& userEmail)
{
    CString merged;
    for (const CString* list : {&item.from, &item.to, &item.cc, &item.addedTo, &item.addedCc})
        merged = MergeLists(merged, *list);
    CStringArray addresses;
    SplitList(merged, addresses);

    Participants participants(userEmail);
    for (const CString& address : addresses)
        participants.Add(address);
    return participants;
}
