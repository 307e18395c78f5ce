#pragma once

// The number of blocks that operator new has given out and that have not been deleted.
long LiveAllocations();
