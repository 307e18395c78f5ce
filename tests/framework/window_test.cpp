#include "framework/controls.h"
#include "framework/dialog.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A modal dialog that runs a function as soon as its loop has begun.
class ScriptedDialog : public CDialog
{
public:
    explicit ScriptedDialog(std::function<void(ScriptedDialog&)> script)
        : CDialog(IDD_NEW_FOLDER), m_script(std::move(script))
    {
    }

    using CDialog::DlgItem;

    bool PreTranslateMessage(MSG& message) override
    {
        const bool swallowed = message.message == WM_KEYDOWN && message.wParam == m_swallowedKey;
        return swallowed || CDialog::PreTranslateMessage(message);
    }

    void PressKey(WPARAM key) { PostMessageW(DlgItem(IDC_FOLDER_NAME), WM_KEYDOWN, key, 0); }

    WPARAM m_swallowedKey = 0;

private:
    BOOL OnInitDialog() override { return PostMessageW(GetSafeHwnd(), WM_APP, 0, 0); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP)
            m_script(*this);
        return CDialog::WindowProc(message, wParam, lParam);
    }

    std::function<void(ScriptedDialog&)> m_script;
};

} // namespace

TEST(Dialogs, KeysReachPreTranslateMessageBeforeTheSystemActsOnThem)
{
    ScriptedDialog dialog([](ScriptedDialog& self) {
        self.PressKey(VK_RETURN);
        self.PressKey(VK_ESCAPE);
    });
    dialog.m_swallowedKey = VK_RETURN;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);

    ScriptedDialog plain([](ScriptedDialog& self) { self.PressKey(VK_RETURN); });
    EXPECT_EQ(plain.DoModal(), IDOK);
}

TEST(Dialogs, AnExceptionEndsWithItsMessage)
{
    ScriptedDialog dialog([](ScriptedDialog& self) {
        self.PressKey(VK_RETURN);
        throw std::runtime_error("thrown inside a window procedure");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Dialogs, AQuitRequestEndsEveryNestedLoop)
{
    int inner = 0;
    ScriptedDialog outer([&](ScriptedDialog&) {
        inner = ScriptedDialog([](ScriptedDialog&) { PostQuitMessage(0); }).DoModal();
    });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(inner, IDCANCEL);
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(Dialogs, ASubclassedControlOutlivesItsObjectButACreatedOneDoesNot)
{
    ScriptedDialog([](ScriptedDialog& self) {
        constexpr int kCreatedId = 5;
        const HWND prompt = self.DlgItem(IDC_FOLDER_PROMPT);
        {
            CStatic bound;
            CStatic created;
            EXPECT_TRUE(bound.SubclassDlgItem(IDC_FOLDER_PROMPT, self.GetSafeHwnd()));
            EXPECT_TRUE(created.Create(0, {}, self.GetSafeHwnd(), kCreatedId));
            EXPECT_EQ(CWnd::FromHandle(prompt), &bound);
        }
        EXPECT_EQ(CWnd::FromHandle(prompt), nullptr);
        EXPECT_FALSE(WindowText(prompt).IsEmpty());
        EXPECT_EQ(self.DlgItem(kCreatedId), nullptr);
        self.PressKey(VK_ESCAPE);
    }).DoModal();
}
