#pragma once

#include "core/views.h"

struct CXML_Entity
{
    CQN_NarrowView name;
    wchar_t character;
};

// The entities that XML knows without a declaration.
inline constexpr CXML_Entity kXmlEntities[] = {
    {"lt", L'<'}, {"gt", L'>'}, {"amp", L'&'}, {"quot", L'"'}, {"apos", L'\''},
};
