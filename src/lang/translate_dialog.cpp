#include "framework/gdi.h"
#include "lang/fonts.h"
#include "lang/language.h"
#include "lang/lookup.h"
#include "lang/translate.h"

#include <windowsx.h>

#include <cmath>
#include <vector>

namespace {

constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;

// At this scale the templates come out too narrow for their texts, by the same factor.
constexpr float kWideningScale = 1.25f;
constexpr float kScaleTolerance = 0.001f;

std::vector<HWND> ChildrenOf(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

void LangSetFontTree(HWND window, HFONT font)
{
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(window, WM_FONTCHANGE, 0, 0);
    for (HWND child : ChildrenOf(window))
        LangSetFontTree(child, font);
}

void ApplyGeometry(HWND window, const LangGeometry& geometry)
{
    if (geometry.left < 0 || geometry.top < 0 || geometry.width <= 0 || geometry.height <= 0)
        return;
    const auto scaled = [scale = ScreenScaleX()](int length) { return static_cast<int>(length * scale); };
    const int x = scaled(geometry.left);
    const int y = scaled(geometry.top);
    SetWindowPos(window, nullptr, x, y, scaled(geometry.width), scaled(geometry.height),
                 x == 0 && y == 0 ? kPlaceOnly | SWP_NOMOVE : kPlaceOnly);
}

void TranslateWindow(HWND window, LangSection section, UINT dialogId, const CString& item)
{
    const LangEntry entry = LangLookup(LangDocument(), section, "Dialogs", LangKey(dialogId), item,
                                       LangLookupMode::TextAndGeometry);
    if (!entry.text.IsEmpty())
        SetWindowTextW(window, entry.text);
    if (entry.geometry)
        ApplyGeometry(window, *entry.geometry);
}

void TranslateControls(HWND parent, LangSection section, UINT dialogId)
{
    for (HWND control : ChildrenOf(parent)) {
        // The id 0 stands for the dialog itself. A list's header or an inner page has it too, and must not
        // be given the dialog's caption and size.
        if (const int id = GetDlgCtrlID(control))
            TranslateWindow(control, section, dialogId, LangKey(id));
        TranslateControls(control, section, dialogId);
    }
}

int Widened(int length)
{
    return static_cast<int>(length * kWideningScale);
}

// `shift` is how far the dialog's own left edge would move on the screen, which the controls must not.
void WidenControls(HWND parent, int shift)
{
    const bool mirrored = GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    for (HWND control : ChildrenOf(parent)) {
        // The panes and pages inside such a window have been widened already, each as it was created.
        if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            continue;

        RECT onScreen{};
        GetWindowRect(control, &onScreen);
        WidenControls(control, shift);

        RECT place = onScreen;
        MapWindowRect(HWND_DESKTOP, parent, &place);
        // A mirrored window counts from its right edge, where the screen's coordinates are of no use.
        const int x =
            mirrored ? Widened(place.left) : place.left + Widened(onScreen.left) - onScreen.left - shift;
        SetWindowPos(control, nullptr, x, place.top, Widened(place.right - place.left),
                     place.bottom - place.top, kPlaceOnly);
    }
}

void LangStretchWindowTree(HWND dialog)
{
    RECT bounds{};
    GetWindowRect(dialog, &bounds);
    WidenControls(dialog, Widened(bounds.left) - bounds.left);
    SetWindowPos(dialog, nullptr, 0, 0, Widened(bounds.right - bounds.left), bounds.bottom - bounds.top,
                 kPlaceOnly | SWP_NOMOVE);
}

} // namespace

void LangTranslateDialog(LangSection section, HWND dialog, UINT id)
{
    LOGFONTW font{};
    GetObjectW(GetWindowFont(dialog), sizeof font, &font);
    LangAdjustLogFont(font);
    LangSetFontTree(dialog, LangCreateFont(font));

    if (LangDocument()) {
        TranslateWindow(dialog, section, id, {});
        TranslateControls(dialog, section, id);
    } else if (std::abs(ScreenScaleX() - kWideningScale) < kScaleTolerance) {
        LangStretchWindowTree(dialog);
    }
}
