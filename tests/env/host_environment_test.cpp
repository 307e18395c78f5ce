#include "env/host_environment.h"
#include "support/host_profile.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <shlobj.h>
#include <shlwapi.h>

namespace {

constexpr wchar_t kEditorKey[] = LR"(SOFTWARE\Quenor Software\Quenor Atelier)";
constexpr wchar_t kEditorFallbackKey[] = LR"(SOFTWARE\WOW6432Node\Quenor Software\Quenor Atelier)";

CString AppDataFolder()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetSpecialFolderPathW(nullptr, folder, CSIDL_APPDATA, FALSE);
    return folder;
}

TEST(HostEnvironment, TheFirstKeyWithAValueDecidesTheLayout)
{
    const struct
    {
        const wchar_t* value;
        const wchar_t* fallback;
        bool continuous;
    } cases[] = {
        {nullptr, nullptr, true}, {L"1", L"0", true}, {L"0", L"1", false},     {nullptr, L"0", false},
        {L"", L"1", true},        {L"", L"", false},  {L" 1", nullptr, false},
    };
    for (const auto& [value, fallback, continuous] : cases) {
        const CleanHostData clean;
        if (value)
            WriteRegistryString(HKEY_LOCAL_MACHINE, kEditorKey, L"bContinue", value);
        if (fallback)
            WriteRegistryString(HKEY_LOCAL_MACHINE, kEditorFallbackKey, L"bContinue", fallback);
        EXPECT_EQ(IsContinuousLayout(true), continuous) << value << ", " << fallback;
    }
}

TEST(HostEnvironment, EachEditionHasItsOwnPlaces)
{
    HostProfile profile;
    WriteRegistryString(HKEY_LOCAL_MACHINE, kEditorKey, L"bContinue", L"0");
    EXPECT_EQ(HostRegistryRoot(true), LR"(SOFTWARE\Quenor Software\Quenor Atelier\Classic\14.0\)");
    EXPECT_EQ(HostRegistryRoot(false), LR"(SOFTWARE\Quenor Software\Quenor Lookout\Continuous\)");

    const CString product = AppDataFolder() + LR"(\Quenor Software\Classic\Quenor Atelier\)";
    EXPECT_FALSE(PathFileExistsW(product));
    EXPECT_EQ(GetCollabDataFolder(), product + LR"(ShareReview\Collab\)");
    EXPECT_TRUE(PathIsDirectoryEmptyW(product));

    WriteRegistryString(HKEY_CURRENT_USER,
                        LR"(SOFTWARE\Quenor Software\Quenor Lookout\Continuous\Preferences\Identity)",
                        L"csEmailAddress", L"ann@example.com");
    EXPECT_EQ(ReadHostIdentity(kIdentityEmailAddress), L"");
    profile.m_bHostIsEditor = 0;
    EXPECT_EQ(ReadHostIdentity(kIdentityEmailAddress), L"ann@example.com");
    EXPECT_EQ(GetCollabDataFolder(),
              AppDataFolder() + LR"(\Quenor Software\Continuous\Quenor Lookout\ShareReview\Collab\)");
}

TEST(HostEnvironment, AnOverlongValueCountsAsMissing)
{
    const CleanHostData clean;
    const auto store = [](HKEY root, int length) {
        const CString text = std::wstring(length, L'x');
        WriteRegistryString(root, kEditorKey, L"value", text);
        return text;
    };

    const CString longestForUser = store(HKEY_CURRENT_USER, 129);
    EXPECT_EQ(ReadUserRegistryString(kEditorKey, L"value"), longestForUser);
    store(HKEY_CURRENT_USER, 130);
    EXPECT_EQ(ReadUserRegistryString(kEditorKey, L"value"), L"");

    const CString longestForMachine = store(HKEY_LOCAL_MACHINE, 254);
    EXPECT_EQ(ReadMachineRegistryString(kEditorKey, L"value", L"default"), longestForMachine);
    store(HKEY_LOCAL_MACHINE, 255);
    EXPECT_EQ(ReadMachineRegistryString(kEditorKey, L"value", L"default"), L"default");
}

} // namespace
