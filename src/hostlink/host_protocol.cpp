#include "hostlink/host_protocol.h"

#include "hostlink/shared_memory.h"

CString CommandSlot(bool editor)
{
    return editor ? L"BroadcastShareReviewSlot_Atelier" : L"BroadcastShareReviewSlot_Lookout";
}

CString ReplySlot(bool editor)
{
    return editor ? L"BroadcastShareReviewSlot_SuccReply_Atelier"
                  : L"BroadcastShareReviewSlot_SuccReply_Lookout";
}

bool SignalOne(USharedMemory& store, const CString& slot)
{
    return SetEvent(store.autoEvent(slot));
}

bool SignalAll(USharedMemory& store, const CString& slot)
{
    const HANDLE event = store.manualEvent(slot);
    return SetEvent(event) && ResetEvent(event);
}
