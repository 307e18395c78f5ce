#include "env/json_text.h"

#include "env/utf8.h"

Json::Value JsonFromWide(const wchar_t* text)
{
    return ToUtf8(text);
}
