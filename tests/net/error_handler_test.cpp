#include "commands.h"
#include "driver/window.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "support/prompts.h"
#include "support/scripted_server.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The texts of the message boxes that `action` shows.
CStringArray BoxesShownBy(const std::function<void()>& action)
{
    constexpr int kBoxTextId = 0xFFFF;
    CStringArray texts;
    {
        const PromptAnswerer user(
            [] { return FindPrompt([](HWND box) { return driver::FindControl(box, IDOK); }); },
            [&](HWND box) {
                texts.push_back(driver::TextOf(GetDlgItem(box, kBoxTextId)));
                PressPromptButton(box, IDOK);
            });
        action();
    }
    return texts;
}

} // namespace

TEST(ErrorHandler, ADownloadReportsOnceWithTheCodeThatFits)
{
    const ScriptedServer server({HttpReply(404), {{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort"}}});
    const auto report = [](const CString& address) {
        return BoxesShownBy([&] {
            const CHttpURL url(address);
            CDownloadFileCmd download(url);
            download.Execute();
            download.ReportError();
        });
    };
    EXPECT_THAT(report(server.Origin()), ElementsAre(FormatLangString(IDS_DOWNLOAD_SERVER_ERROR, 404)));
    EXPECT_THAT(report(server.Origin()), ElementsAre(FormatLangString(IDS_DOWNLOAD_NETWORK_ERROR, 12029)));
    EXPECT_THAT(report(L"no address"), ElementsAre(LoadLangString(IDS_CONNECT_FAILED)));
}

TEST(ErrorHandler, AListingNeverReports)
{
    const CHttpURL url(L"no address");
    EXPECT_THAT(BoxesShownBy([&] { CPropfindFileCommand(url).Execute(); }), IsEmpty());
}

TEST(ErrorHandler, ADelegateTakesTheCodesAndTheReports)
{
    CHttpErrorHandler delegate;
    delegate.m_errorInfo = {.serverErrorId = IDS_DOWNLOAD_SERVER_ERROR, .configErrorId = IDS_CONNECT_FAILED};
    CHttpErrorHandler handler;
    handler.m_delegate = &delegate;
    handler.SetCodes(500, 0);
    handler.SetCodes(0, 0);

    EXPECT_THAT(
        BoxesShownBy([&] {
            handler.ReportError();
            handler.ReportConfigError();
        }),
        ElementsAre(FormatLangString(IDS_DOWNLOAD_SERVER_ERROR, 500), LoadLangString(IDS_CONNECT_FAILED)));
}
