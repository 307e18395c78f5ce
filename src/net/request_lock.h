#pragma once

#include "framework/lock.h"

// Lets one request run at a time. A command holds it from before its request until it has read the
// reply, prompts included. Take it last: after g_csReviewStatus, never before.
CTimedLock& RequestLock();
