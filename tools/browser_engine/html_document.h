#pragma once

#include "browser_engine/page.h"

// The page as the hosting program sees it: an IHTMLDocument that gives out the script object, and has
// the property "readyState".
ComPtr<IDispatch> NewHtmlDocument(std::shared_ptr<Page> page);
