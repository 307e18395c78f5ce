#pragma once

#include "browser_engine/markup.h"
#include "framework/com_ptr.h"

#include <oaidl.h>

#include <functional>

// The script's `document`, which has `title`, `body` and `getElementById`. An element has `innerHTML`
// and `innerText`. `onChange` is called after a script has changed an element.
ComPtr<IDispatch> NewDocumentObject(const Nodes& nodes, const std::function<void()>& onChange);
