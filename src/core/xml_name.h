#pragma once

#include "core/views.h"

// The name of an element or an attribute. Prefixes are taken as written, never resolved to a namespace.
struct CXML_Name
{
    CQN_NarrowView prefix;
    CQN_NarrowView local;

    // Splits "prefix:local" at the first colon.
    static constexpr CXML_Name Split(CQN_NarrowView qualified)
    {
        const std::size_t colon = qualified.find(':');
        if (colon == CQN_NarrowView::npos)
            return {.local = qualified};
        return {qualified.substr(0, colon), qualified.substr(colon + 1)};
    }

    // A wanted name without a prefix accepts any prefix.
    constexpr bool Matches(const CXML_Name& wanted) const
    {
        return local == wanted.local && (wanted.prefix.empty() || prefix == wanted.prefix);
    }
};
