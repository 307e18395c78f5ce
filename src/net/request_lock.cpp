/*
 * Hands all callers the same lock, keyed by a local type.
 */
#include "net/request_lock.h"

#include "framework/immortal.h"

CTimedLock& RequestLock()
{
    struct Lock : CTimedLock
    {
    };
    return Immortal<Lock>();
}
