#pragma once

#include <string_view>

// Whether an href looks like that of a reviewer file, "name.at.example.org.xml". It holds a match of
//     [a-zA-Z0-9_.-]+at[.a-zA-Z0-9-]+[.a-zA-Z]+.xml
// which is found here in one pass: the text comes from a server, and std::regex recurses by its length.
bool IsReviewerFileHref(std::wstring_view href);
