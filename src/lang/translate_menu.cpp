#include "lang/language.h"
#include "lang/lookup.h"
#include "lang/translate.h"

namespace {

// An item is known by its command. A submenu has none, so it is known by its path of positions: "|0|13".
void LangTranslateMenuItems(HMENU menu, LangSection section, const CString& menuKey, const CString& parentKey)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        const UINT command = GetMenuItemID(menu, position);
        if (!submenu && command == 0)
            continue;

        const CString key = submenu ? parentKey + L"|" + LangKey(position) : LangKey(command);
        const CString text = LangLookup(LangDocument(), section, "Menus", menuKey, key).text;
        if (!text.IsEmpty()) {
            const MENUITEMINFOW item{.cbSize = sizeof item,
                                     .fMask = MIIM_STRING,
                                     .dwTypeData = const_cast<wchar_t*>(text.GetString())};
            SetMenuItemInfoW(menu, position, TRUE, &item);
        }
        if (submenu)
            LangTranslateMenuItems(submenu, section, menuKey, key);
    }
}

} // namespace

void LangTranslateMenu(LangSection section, HMENU menu, UINT id)
{
    LangTranslateMenuItems(menu, section, LangKey(id), {});
}
