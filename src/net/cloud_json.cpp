#include "net/cloud_json.h"

#include "env/utf8.h"

#include <windows.h>

JsonTree ParseCloudJson(const std::string& text, JsonSecrecy secrecy)
{
    const char* stop = nullptr;
    JsonTree root{cJSON_ParseWithOpts(text.c_str(), &stop, false)};
    if (!root) {
        const CString rest = stop && secrecy == JsonSecrecy::None ? Utf8ToWide(stop) : CString();
        OutputDebugStringW(CString(L"Error before: [") + rest + L"]\n");
    }
    return root;
}

bool IsCloudSuccess(const cJSON* reply)
{
    return JsonMemberText(reply, "ret") == L"0";
}

CString JsonMemberText(const cJSON* object, const char* name)
{
    const char* text = cJSON_GetStringValue(cJSON_GetObjectItem(object, name));
    return text ? Utf8ToWide(text) : CString();
}
