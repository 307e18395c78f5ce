#pragma once

#include "driver/oakmere_window.h"

// Visits the start page, both lists and every review, and saves screenshots in an existing folder. Throws
// when a page does not come to show what the stories say.
void TakeTour(const driver::OakmereWindow& window, const CString& folder);
