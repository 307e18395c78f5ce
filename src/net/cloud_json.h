#pragma once

#include "framework/text.h"

#include <cJSON.h>

#include <memory>
#include <string>

struct JsonDeleter
{
    void operator()(cJSON* root) const { cJSON_Delete(root); }
};

using JsonTree = std::unique_ptr<cJSON, JsonDeleter>;

enum class JsonSecrecy
{
    None,
    // No part of the text may reach the debugger, which any program of the user can listen to.
    HoldsSecret,
};

// Null when the text is not JSON; the debugger is then told where parsing stopped.
JsonTree ParseCloudJson(const std::string& text, JsonSecrecy secrecy = JsonSecrecy::None);

// Whether the service says that it did what it was asked.
bool IsCloudSuccess(const cJSON* reply);

// A member's string, read as UTF-8; any other kind of value, or none, gives no text.
CString JsonMemberText(const cJSON* object, const char* name);
