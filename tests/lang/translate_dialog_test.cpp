#include "framework/controls.h"
#include "framework/dialog.h"
#include "lang/fonts.h"
#include "lang/translate.h"
#include "res/resource.h"
#include "support/installed_language.h"
#include "support/printers.h"
#include "support/screen_dpi.h"

#include <gtest/gtest.h>
#include <windowsx.h>

#include <array>

namespace {

// Left, top, width and height.
using Place = std::array<int, 4>;

Place PlaceOf(HWND window)
{
    const RECT rect = RectInParent(window);
    return {rect.left, rect.top, Width(rect), Height(rect)};
}

InstalledLanguage WithDialog(const std::string& dialog)
{
    return InstalledLanguage(kPlainGerman, LanguageXml("<Dialogs>" + dialog + "</Dialogs>"));
}

class DialogTranslation : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(nullptr)); }

    HWND Window() const { return m_dialog.GetSafeHwnd(); }
    HWND Control(int id) const { return GetDlgItem(Window(), id); }
    void Translate() const { LangTranslateDialog(kLangSection, Window(), IDD_NEW_FOLDER); }

    CDialog m_dialog{IDD_NEW_FOLDER};
};

TEST_F(DialogTranslation, PlacesControlsByTheScreensScaleAndIgnoresFaultyGeometry)
{
    if (!RunsAtDpi(144))
        return;
    const auto language = WithDialog(R"(<Dialog id="109" left="0" top="0" width="400" height="201">
        <C id="1" text="" left="10" top="0" width="61" height="20"/>
        <C id="2" text="Nein" left="-1" top="5" width="60" height="20"/>
        <C id="1018" text="Name" left="0" top="0" width="100" height="10"/>
        <C id="1052" left="5" top="5" width="60" height="20"/>
    </Dialog>)");
    const Place cancel = PlaceOf(Control(IDCANCEL));
    const Place prompt = PlaceOf(Control(IDC_FOLDER_PROMPT));
    const Place edit = PlaceOf(Control(IDC_FOLDER_NAME));
    const Place dialog = PlaceOf(Window());

    Translate();

    EXPECT_EQ(PlaceOf(Window()), (Place{dialog[0], dialog[1], 600, 301}));
    EXPECT_EQ(PlaceOf(Control(IDOK)), (Place{15, 0, 91, 30}));
    EXPECT_EQ(WindowText(Control(IDOK)), L"OK");
    EXPECT_EQ(PlaceOf(Control(IDCANCEL)), cancel);
    EXPECT_EQ(WindowText(Control(IDCANCEL)), L"Nein");
    EXPECT_EQ(PlaceOf(Control(IDC_FOLDER_PROMPT)), (Place{prompt[0], prompt[1], 150, 15}));
    // A control's geometry counts only beside a text attribute.
    EXPECT_EQ(PlaceOf(Control(IDC_FOLDER_NAME)), edit);
}

TEST_F(DialogTranslation, AnInnerWindowWithoutAnIdIsNotTakenForTheDialog)
{
    const auto language =
        WithDialog(R"(<Dialog id="109" text="Ordner" left="0" top="0" width="400" height="200"/>)");
    CStatic inner;
    ASSERT_TRUE(inner.Create(0, RectAt(1, 2, 3, 4), Window(), 0));

    Translate();

    EXPECT_EQ(WindowText(Window()), L"Ordner");
    EXPECT_EQ(WindowText(inner.GetSafeHwnd()), L"");
    EXPECT_EQ(PlaceOf(inner.GetSafeHwnd()), (Place{1, 2, 3, 4}));
}

TEST_F(DialogTranslation, WithoutAFileWidensByAQuarterAt120Dpi)
{
    if (!RunsAtDpi(120))
        return;
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        m_dialog.DestroyWindow();
        ASSERT_TRUE(m_dialog.Create(nullptr));
        if (mirrored)
            m_dialog.AddExStyle(WS_EX_LAYOUTRTL);
        m_dialog.Move(RectAt(200, 100, 400, 200));
        MoveWindow(Control(IDOK), 240, 50, 80, 20, FALSE);

        Translate();

        EXPECT_EQ(PlaceOf(Window()), (Place{200, 100, 500, 200}));
        const Place button = PlaceOf(Control(IDOK));
        // The frame's width is widened too, unless the dialog is mirrored.
        EXPECT_NEAR(button[0], 300, 2);
        EXPECT_EQ(button, (Place{button[0], 50, 100, 20}));
    }
}

TEST_F(DialogTranslation, GivesEveryControlTheFontUntilTheFontsAreReleased)
{
    if (!RunsAtDpi(96))
        return;
    const HFONT before = GetWindowFont(Control(IDOK));
    const Place place = PlaceOf(Control(IDOK));

    Translate();

    const HFONT font = GetWindowFont(Control(IDOK));
    EXPECT_NE(font, before);
    EXPECT_EQ(GetWindowFont(Control(IDC_FOLDER_NAME)), font);
    EXPECT_EQ(PlaceOf(Control(IDOK)), place);

    m_dialog.DestroyWindow();
    EXPECT_EQ(GetObjectType(font), DWORD{OBJ_FONT});
    LangReleaseFonts();
    EXPECT_EQ(GetObjectType(font), 0u);
}

} // namespace
