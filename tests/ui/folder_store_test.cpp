#include "ui/folder_store.h"

#include "env/host_environment.h"
#include "support/host_profile.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class FolderStore : public testing::Test
{
protected:
    void Store(const CString& value, const CString& name) const
    {
        WriteRegistryString(HKEY_CURRENT_USER, m_sentKey, value, name);
    }

    CString Stored(const CString& value) const { return ReadUserRegistryString(m_sentKey, value); }

    DWORD StoredSize(const CString& value) const
    {
        DWORD size = 0;
        RegGetValueW(HKEY_CURRENT_USER, m_sentKey, value, RRF_RT_ANY, nullptr, nullptr, &size);
        return size;
    }

    HostProfile m_profile;
    const CString m_sentKey =
        HostRegistryRoot(true) + L"plugins\\SharedReview\\Collab\\cWorkflowFolders\\fSentReviews";
};

TEST_F(FolderStore, FillsTheLowestGapAndKeepsTheGroupsApart)
{
    for (const wchar_t* name : {L"A", L"B", L"C"})
        AddFolderToRegistry(name, true);
    RemoveFolderFromRegistry(L"b", true);
    AddFolderToRegistry(L"D", true);

    EXPECT_EQ(Stored(L"T1"), L"D");
    EXPECT_THAT(ReadFoldersFromRegistry(true), UnorderedElementsAre(L"A", L"C", L"D"));
    EXPECT_THAT(ReadFoldersFromRegistry(false), IsEmpty());
}

TEST_F(FolderStore, LeavesValuesThatItCannotReadAlone)
{
    Store(L"T0", std::wstring(600, L'x'));
    const DWORD number = 0;
    RegSetKeyValueW(HKEY_CURRENT_USER, m_sentKey, L"T1", REG_DWORD, &number, sizeof number);
    Store(L"T2", L"");
    EXPECT_THAT(ReadFoldersFromRegistry(true), IsEmpty());

    AddFolderToRegistry(L"New", true);
    EXPECT_GT(StoredSize(L"T0"), 1200u);
    EXPECT_EQ(StoredSize(L"T1"), sizeof number);
    EXPECT_EQ(Stored(L"T2"), L"New");

    AddFolderToRegistry(std::wstring(600, L'y'), true);
    EXPECT_EQ(StoredSize(L"T3"), 0u);
}

TEST_F(FolderStore, TakesANameStoredTwiceForOneFolder)
{
    Store(L"T0", L"Drafts");
    Store(L"written by the host", L"DRAFTS");
    Store(L"T1", L"drafts \t");
    EXPECT_THAT(ReadFoldersFromRegistry(true), ElementsAre(L"Drafts"));
    RemoveFolderFromRegistry(L"Drafts ", true);
    EXPECT_THAT(ReadFoldersFromRegistry(true), IsEmpty());
}

TEST(FolderNames, DifferOnlyInWhatTheHostsFileKeeps)
{
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
        {L"Foo ", L"foo", true},      {L"Foo\r\n", L"FOO\t ", true}, {L" \tFoo", L"Foo", true},
        {L"Foo  x", L"Foo x", false}, {L"Foo", L"Fo", false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(FolderNamesEqual(left, right), equal)
            << testing::PrintToString(std::wstring_view(left)) << " and "
            << testing::PrintToString(std::wstring_view(right));
    }
}
