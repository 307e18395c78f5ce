/*
 * Opens the real modal dialogs and examines them while their own message loop runs. RunDialog sets
 * a timer and enters DoModal; the tick runs the test's inspection and then posts a key that closes
 * the dialog, so its result comes back through the normal path. ForEachDialog repeats this for the
 * dialogs in their various forms, for checks that concern layout and not content. An
 * InstalledLanguage must stay in scope while the dialogs it affects are opened.
 */
#include "res/resource.h"
#include "support/installed_language.h"
#include "support/screen_dpi.h"
#include "widgets/new_folder_dlg.h"
#include "widgets/remove_file_dlg.h"
#include "widgets/remove_ques_dlg.h"
#include "widgets/tip_box.h"
#include "window_test.h"

#include <gmock/gmock.h>
#include <windowsx.h>

#include <array>
#include <functional>
#include <tuple>

namespace {

using Dialogs = WindowTest;
using Inspection = std::function<void(HWND)>;
using testing::Each;
using testing::Not;

// Runs the dialog, inspects it from inside its loop, and then presses a key in it.
int RunDialog(CDialog& dialog, const Inspection& inspect, WPARAM key = VK_ESCAPE)
{
    // Static because a timer callback gets no context of its own. It refers to this call's
    // arguments, which stay valid since DoModal returns before they go. Only one dialog can be run
    // at a time.
    static std::function<void()> step;
    step = [&] {
        inspect(dialog.GetSafeHwnd());
        // Posted and not sent, because the dialog manager turns Enter and Escape into commands
        // only when it takes them from the message queue. It goes to the control with the focus,
        // as a real key press would.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
    };
    struct Timer
    {
        static void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD)
        {
            // A timer repeats until it is killed. Without this, an inspection that dispatches
            // messages could be entered a second time.
            KillTimer(nullptr, id);
            step();
        }
    };
    // Has to be set before DoModal, which does not return until the dialog is closed. With no
    // window given, the tick is dispatched by whatever loop runs in this thread, here the
    // dialog's.
    SetTimer(nullptr, 0, 0, Timer::OnTick);
    return dialog.DoModal();
}

CString TextOf(HWND dialog, int id)
{
    return WindowText(GetDlgItem(dialog, id));
}

bool IsShown(HWND dialog, int id)
{
    // IsWindowVisible is also false when the parent is hidden, so this tells about the control
    // only while the dialog itself is shown.
    return IsWindowVisible(GetDlgItem(dialog, id));
}

// Checks that each direct child lies within the dialog's right and lower edges, and that its text,
// measured in its own font, fits into it.
void ExpectNothingClipped(HWND dialog)
{
    RECT client{};
    GetClientRect(dialog, &client);
    for (HWND control = GetFirstChild(dialog); control; control = GetNextSibling(control)) {
        const CString text = WindowText(control);
        SCOPED_TRACE(testing::PrintToString(text));
        const RECT place = RectInParent(control);
        EXPECT_LE(place.right, client.right);
        EXPECT_LE(place.bottom, client.bottom);

        const CClientDC dc(control);
        const ScopedSelection font(dc, GetWindowFont(control));
        // A static control with this style breaks words that are too long for a line, as an edit
        // control does. The measurement has to wrap in the same way, or it would report a long
        // file name as too wide.
        const UINT longWords = GetWindowStyle(control) & SS_EDITCONTROL ? DT_EDITCONTROL : 0;
        // Starts from the control's own place because DrawText wraps at the width it is given. It
        // then moves the bottom edge to fit the lines, and the right edge if a single word is
        // wider. In a control from 10 to 30, two lines of 16 pixels give a bottom of 42, which
        // fails.
        RECT needed = place;
        DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | longWords);
        EXPECT_LE(needed.right, place.right);
        EXPECT_LE(needed.bottom, place.bottom);
    }
}

// Shows every dialog in every form that it has.
void ForEachDialog(const Inspection& inspect)
{
    // Fifteen is the greatest length that a folder name may have, and W is among the widest
    // letters.
    const CString widestFolderName = std::wstring(15, L'W');

    CNewFolderDlg newFolder;
    RunDialog(newFolder, inspect);

    CRemoveQuesDlg removeFolder;
    removeFolder.m_strFolderName = widestFolderName;
    RunDialog(removeFolder, inspect);

    CRemoveFileDlg removeFile;
    removeFile.m_strFileName =
        L"Research & Development budget for the second half of the year (final draft).pdf";
    for (const auto mode : {RemoveFileMode::RemoveWithWarning, RemoveFileMode::EndReview,
                            RemoveFileMode::RemoveWithoutWarning}) {
        // One object serves all three modes, so this also opens a dialog again after it was
        // closed.
        removeFile.m_nMode = mode;
        RunDialog(removeFile, inspect);
    }

    CDlgTipBox tip;
    tip.m_strFolderName = widestFolderName;
    for (const wchar_t* kind :
         {kTipChangeDeadline, kTipAddReviewers, kTipExistFolder, kTipFolderNameLength}) {
        tip.m_strKind = kind;
        RunDialog(tip, inspect);
    }
}

TEST_F(Dialogs, TheFolderNameIsTakenOnlyWithOk)
{
    CNewFolderDlg dialog;
    const auto type = [](const wchar_t* name) {
        return [name](HWND window) {
            // RunDialog posts its key to the focused control, so the focus matters for the rest of
            // the test as well.
            EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_FOLDER_NAME));
            // On the second run the field must be empty although m_strName still holds "Drafts"
            // from the first.
            EXPECT_EQ(TextOf(window, IDC_FOLDER_NAME), L"");
            SetDlgItemTextW(window, IDC_FOLDER_NAME, name);
        };
    };
    EXPECT_EQ(RunDialog(dialog, type(L"Drafts"), VK_RETURN), IDOK);
    EXPECT_EQ(RunDialog(dialog, type(L"Other"), VK_ESCAPE), IDCANCEL);
    // Escape came last, with "Other" in the field, and must have left the accepted name alone.
    EXPECT_EQ(dialog.m_strName, L"Drafts");
}

TEST_F(Dialogs, TheModeDecidesTheQuestionAndTheWarning)
{
    // The file name itself contains %s. It must come out unchanged, which shows that it is
    // inserted as an argument and not read as part of a format.
    const wchar_t* remove = L"Are you sure you want to remove the file \"100%s.pdf\" from Oakmere?";
    const wchar_t* end = L"Are you sure you want to end this review?";
    const std::tuple<RemoveFileMode, std::wstring_view, bool> cases[] = {
        {RemoveFileMode::RemoveWithWarning, remove, true},
        {RemoveFileMode::EndReview, end, false},
        {RemoveFileMode::RemoveWithoutWarning, remove, false},
    };
    for (const auto& [mode, question, warning] : cases) {
        CRemoveFileDlg dialog;
        dialog.m_strFileName = L"100%s.pdf";
        dialog.m_nMode = mode;
        const auto inspect = [&](HWND window) {
            EXPECT_EQ(WindowText(window), L"Oakmere");
            // Compares only the beginning, so that the dialog may add further text after the
            // question.
            EXPECT_TRUE(TextOf(window, IDC_REMOVE_QUESTION).View().starts_with(question));
            EXPECT_EQ(IsShown(window, IDC_REMOVE_WARNING), warning);
        };
        EXPECT_EQ(RunDialog(dialog, inspect, VK_RETURN), IDOK);
    }
}

TEST_F(Dialogs, TheFolderQuestionHasItsIconAndNoWarning)
{
    CRemoveQuesDlg dialog;
    dialog.m_strFolderName = L"Drafts";
    RunDialog(dialog, [](HWND window) {
        EXPECT_EQ(WindowText(window), L"Quenor");
        EXPECT_EQ(TextOf(window, IDC_REMOVE_QUESTION),
                  L"Are you sure you want to remove the folder \"Drafts\" from Oakmere?");
        EXPECT_FALSE(IsShown(window, IDC_REMOVE_WARNING));
        // The area would be plain white if no icon were drawn in it.
        EXPECT_THAT(PaintedPixels(window, RectInParent(GetDlgItem(window, IDC_REMOVE_PICTURE))),
                    Not(Each(kWhite)));
    });
}

TEST_F(Dialogs, TheKindDecidesTheTip)
{
    // The kinds are spelled out here, so a changed value of one of the constants would be noticed.
    // The last row shows that case matters: an unknown kind gives neither caption nor text.
    const std::array<const wchar_t*, 3> cases[] = {
        {L"ChangeDeadline", L"Change Deadline", L"Status: The deadline has been changed."},
        {L"AddReviewers", L"Add Reviewers", L"Status: The reviewers have been added."},
        {L"OakmereExistFolder", L"Oakmere",
         L"The folder name \"Drafts\" already exists. Folder names must be unique."},
        {L"OakmereFolderNameLength", L"Oakmere", L"Folder names must be 1-15 characters long."},
        {L"addreviewers", L"", L""},
    };
    for (const auto& [kind, caption, text] : cases) {
        CDlgTipBox dialog;
        dialog.m_strKind = kind;
        dialog.m_strFolderName = L"Drafts";
        RunDialog(dialog, [&](HWND window) {
            EXPECT_EQ(WindowText(window), caption);
            EXPECT_EQ(TextOf(window, IDC_TIP_TEXT), text);
        });
    }
}

TEST_F(Dialogs, AreTranslatedAndSurviveAnUnfitFormat)
{
    // The translated question asks for two names, but the dialog has only one to give. It must
    // fall back to the English question, while the caption and the OK button, whose id is 1, stay
    // translated.
    const InstalledLanguage language(kPlainGerman, LanguageXml(R"(
        <Strings><S id="2085" text="%s und %s entfernen?"/></Strings>
        <Dialogs><Dialog id="110" text="Frage"><C id="1" text="Ja"/></Dialog></Dialogs>)"));
    CRemoveQuesDlg dialog;
    dialog.m_strFolderName = L"A";
    RunDialog(dialog, [](HWND window) {
        EXPECT_EQ(WindowText(window), L"Frage");
        EXPECT_EQ(TextOf(window, IDOK), L"Ja");
        EXPECT_EQ(TextOf(window, IDC_REMOVE_QUESTION),
                  L"Are you sure you want to remove the folder \"A\" from Oakmere?");
    });
}

TEST_F(Dialogs, AreMirroredForArabicButNotForHebrew)
{
    constexpr LangId kHebrew = 49032;
    for (const LangId id : {LangIdArabic, kHebrew}) {
        const InstalledLanguage language(id, "");
        ForEachDialog([&](HWND window) {
            RECT dialog{};
            RECT button{};
            // Screen coordinates run from left to right even for a mirrored window, whose client
            // coordinates start at the right. Only the former can tell the two layouts apart.
            GetWindowRect(window, &dialog);
            GetWindowRect(GetDlgItem(window, IDOK), &button);
            // Compares the gaps on both sides. In a dialog from 0 to 400, a button from 20 to 95
            // leaves 20 on the left and 305 on the right, so it is on the left.
            const bool okIsOnTheLeft = button.left - dialog.left < dialog.right - button.right;
            EXPECT_EQ(okIsOnTheLeft, id == LangIdArabic);
        });
    }
}

TEST_F(Dialogs, AreWhiteBehindTheirTextsToo)
{
    CDlgTipBox dialog;
    RunDialog(dialog, [](HWND window) {
        const RECT text = RectInParent(GetDlgItem(window, IDC_TIP_TEXT));
        // A square of four pixels centred on the text's lower left corner. It takes in two pixels
        // of the control and two of the dialog in each direction, so a difference between their
        // backgrounds would show.
        const RECT aroundItsCorner = RectAt(text.left - 2, text.bottom - 2, 4, 4);
        EXPECT_THAT(PaintedPixels(window, aroundItsCorner), Each(kWhite));
    });
}

TEST_F(Dialogs, ClipNothingAt96Dpi)
{
    if (RunsAtDpi(96))
        ForEachDialog(ExpectNothingClipped);
}

TEST_F(Dialogs, ClipNothingAt144Dpi)
{
    if (RunsAtDpi(144))
        ForEachDialog(ExpectNothingClipped);
}

TEST_F(Dialogs, PagesSwallowOnlyThePressOfTheirKeys)
{
    // Asks both filters about the same message; the first of the pair is the one that lets Escape
    // through.
    const auto swallowed = [](UINT message, WPARAM key) {
        const MSG queued{.message = message, .wParam = key};
        return std::pair{DialogPreTranslateNoEnter(queued), DialogPreTranslateNoEnterEscape(queued)};
    };
    // Unswallowed, these presses would reach the dialog manager, which turns Enter into the
    // default button and Escape into IDCANCEL.
    EXPECT_EQ(swallowed(WM_KEYDOWN, VK_RETURN), std::pair(true, true));
    EXPECT_EQ(swallowed(WM_KEYDOWN, VK_ESCAPE), std::pair(false, true));
    EXPECT_EQ(swallowed(WM_KEYUP, VK_RETURN), std::pair(false, false));
}

} // namespace
