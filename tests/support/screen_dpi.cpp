#include "support/screen_dpi.h"

#include "driver/child_process.h"
#include "driver/screen.h"
#include "framework/application.h"
#include "framework/gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

bool RunsAtDpi(int dpi)
{
    if (GetDeviceCaps(CClientDC(nullptr), LOGPIXELSX) == dpi)
        return true;

    const CString repeated = L"--repeated-for-dpi";
    const CStringArray arguments = AppArguments();
    if (std::ranges::count(arguments, repeated)) {
        ADD_FAILURE() << "The screen did not change to " << dpi << " DPI";
        return false;
    }

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);

    const driver::ScopedDpi screen(dpi);
    const driver::ChildProcess again(program, {std::wstring(filter.begin(), filter.end()), repeated});
    EXPECT_EQ(again.AwaitExitCode(), 0u) << "The test failed at " << dpi << " DPI";
    return false;
}
