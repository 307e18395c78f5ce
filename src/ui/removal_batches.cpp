/*
 * Packs queued ids, oldest first, into one argument joined by separators, dropping each from the
 * queue as it goes in.
 */
#include "ui/removal_batches.h"

#include "hostlink/host_protocol.h"

CString RemovalBatches::TakeNext(int maxLength)
{
    CString batch;
    // Breaking out skips the pop, so the id that did not fit stays at the front and opens the next
    // batch.
    for (; !m_reviewIDs.empty(); m_reviewIDs.pop_front()) {
        const CString& id = m_reviewIDs.front();
        if (batch.IsEmpty())
            batch = id;
        else if (batch.GetLength() + 1 + id.GetLength() > maxLength)
            break;
        else if (!id.IsEmpty())
            (batch += kReviewIdSeparator) += id;
    }
    return batch;
}
