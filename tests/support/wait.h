#pragma once

// WaitUntil and kTestDeadline, which the tests share with the tools.
#include "driver/wait.h"
