#pragma once

#include "framework/text.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

// Generous, because it only costs time when something is wrong and the machine may be busy.
constexpr std::chrono::seconds kTestDeadline{30};

// Dispatches this thread's messages until the condition holds. False when the deadline came first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds deadline = kTestDeadline);

namespace driver {

// What the driver throws when it cannot do as it was told. It fails a test and ends a tool.
using Error = std::runtime_error;

// A text as it goes into the message of an Error.
std::string Quoted(const CString& text);

// Asks `find` until it has an answer that counts as true, and hands that answer on.
template <typename Find>
auto Await(const std::string& what, Find find)
{
    decltype(find()) found{};
    if (!WaitUntil([&] { return static_cast<bool>(found = find()); }))
        throw Error("Waited in vain for " + what);
    return found;
}

} // namespace driver
