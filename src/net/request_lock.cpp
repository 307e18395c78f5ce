#include "net/request_lock.h"

#include "net/immortal.h"

CTimedLock& RequestLock()
{
    struct Lock : CTimedLock
    {
    };
    return Immortal<Lock>();
}
