#include "driver/window.h"
#include "e2e/app_test.h"
#include "env/host_environment.h"
#include "hostlink/shared_memory.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"

using namespace driver;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Folders : public AppTest
{
protected:
    static CString Stored(bool sent, const CString& value)
    {
        return ReadUserRegistryString(HostRegistryRoot(true) + StoredFoldersKey(sent), value);
    }

    static void Create(const RunningApp& app, const CString& onNode, const CString& name)
    {
        app.OpenMenu(onNode).Choose(L"Create New Folder");
        app.EnterFolderName(name);
    }

    static void SendTo(const RunningApp& app, const CString& review, const CString& folder)
    {
        app.OpenMenu(review).OpenSubMenu(L"Send to Folder").Choose(folder);
    }

    static void Remove(const RunningApp& app, const CString& folder, int answer = IDOK)
    {
        app.OpenMenu(folder).Choose(L"Remove Folder from Oakmere");
        EXPECT_EQ(TextOf(FindControl(app.Dialog(), IDC_REMOVE_QUESTION)),
                  L"Are you sure you want to remove the folder \"" + folder + L"\" from Oakmere?");
        app.AnswerDialog(answer);
    }
};

TEST_F(Folders, AreCreatedFilledFoundAgainAndRemoved)
{
    WriteProfile(
        {SentReview(L"One"), OnServer(SentReview(L"Two")), SentReview(L"Three"), JoinedReview(L"Four")});
    const auto filed = ElementsAre(L"Reviews", L"  Sent", L"    Work", L"      One", L"      Two",
                                   L"    drafts", L"    Three", L"  Joined", L"    Legal", L"    Four");
    {
        RunningApp app(std::make_unique<SampleHost>());
        Create(app, L"One", L"Work");
        Create(app, L"Two", L"drafts");
        Create(app, L"Four", L"Legal");

        for (const wchar_t* review : {L"Two", L"Three", L"One"}) {
            SendTo(app, review, L"Work");
            EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", review, L"Work"}));
        }
        // These two are where they are sent already.
        SendTo(app, L"One", L"Work");
        SendTo(app, L"Four", L"Top Level");
        SendTo(app, L"Three", L"Top Level");
        EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", L"Three", L""}));
        EXPECT_EVENTUALLY(app.NavigationTree().Outline(), filed);
        EXPECT_EQ(app.NavigationTree().SelectedLabel(), L"Three");
    }
    EXPECT_EQ(Stored(true, L"T1"), L"drafts");
    EXPECT_EQ(Stored(false, L"T0"), L"Legal");

    RunningApp app(std::make_unique<SampleHost>());
    EXPECT_THAT(app.NavigationTree().Outline(), filed);

    // Neither a refusal nor an empty folder is any of the host's business.
    Remove(app, L"Work", IDCANCEL);
    Remove(app, L"Legal");
    Remove(app, L"Work");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveMoreFile", L"One#Two"}));
    EXPECT_THAT(app.NavigationTree().Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"    drafts", L"    Three", L"  Joined", L"    Four"));
    EXPECT_EQ(Stored(true, L"T0"), L"");
    EXPECT_EQ(Stored(false, L"T0"), L"");
    EXPECT_EVENTUALLY(TextOf(app.Control(IDC_SENT_CAPTION)), L"Reviews > Sent > drafts");
}

TEST_F(Folders, NeedAShortNameThatIsNewInTheirGroup)
{
    // The first value is too long to be read, which does not make it free.
    const CString tooLong = std::wstring(600, L'x');
    SampleProfile(true).SetValue(StoredFoldersKey(true), L"T0", tooLong);
    RunningApp& app = Start({FiledIn(L"Work", SentReview(L"Memo"))});

    const std::pair<const wchar_t*, const wchar_t*> refusals[] = {
        {L"", L"Folder names must be 1-15 characters long."},
        {L"sixteen letters!", L"Folder names must be 1-15 characters long."},
        {L"WORK", L"The folder name \"WORK\" already exists. Folder names must be unique."}};
    app.OpenMenu(L"Sent").Choose(L"Create New Folder");
    for (const auto& [name, tip] : refusals) {
        app.EnterFolderName(name);
        EXPECT_EQ(TextOf(FindControl(app.Dialog(), IDC_TIP_TEXT)), tip);
        app.AnswerDialog(IDOK);
    }
    app.EnterFolderName(L"Fifteen letters");
    Create(app, L"Joined", L"WORK");
    app.OpenMenu(L"Joined").Choose(L"Create New Folder");
    app.AnswerDialog(IDCANCEL);

    EXPECT_THAT(app.NavigationTree().Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"    Fifteen letters", L"    Work", L"      Memo",
                            L"  Joined", L"    WORK"));
    EXPECT_TRUE(app.NavigationTree().Node(L"Joined").expanded);
    EXPECT_EQ(Stored(true, L"T1"), L"Work");
    EXPECT_EQ(Stored(true, L"T2"), L"Fifteen letters");
}

TEST_F(Folders, TakeAReviewInAtThePlaceThatTheHostsNumbersOfNowGive)
{
    const auto numbered = [](int x, int y, int m) {
        std::vector<SampleReview> reviews{FiledIn(L"Work", SentReview(L"X")),
                                          FiledIn(L"Work", SentReview(L"Y")), SentReview(L"M")};
        reviews[0].index = x;
        reviews[1].index = y;
        reviews[2].index = m;
        return reviews;
    };
    RunningApp& app = Start(numbered(2, 3, 4));
    EXPECT_THAT(app.NavigationTree().Outline(), ElementsAre(L"Reviews", L"  Sent", L"    Work", L"      X",
                                                            L"      Y", L"    M", L"  Joined"));

    // By the old numbers M would go last, and by its own new one against the others' old ones, first.
    SampleProfile(true).WriteReviews(numbered(0, 2, 1));
    SendTo(app, L"M", L"Work");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", L"M", L"Work"}));
    EXPECT_EVENTUALLY(
        app.NavigationTree().Outline(),
        ElementsAre(L"Reviews", L"  Sent", L"    Work", L"      X", L"      M", L"      Y", L"  Joined"));
}

TEST_F(Folders, NamedWithABlankAtTheEndAreOneWithTheNameThatTheHostsFileGivesBack)
{
    // The registry keeps the name as typed; the host's file loses the blank.
    SampleProfile(true).SetValue(StoredFoldersKey(true), L"T0", L"Foo ");
    RunningApp& app = Start({FiledIn(L"Foo ", SentReview(L"One")), SentReview(L"Two")});
    EXPECT_THAT(app.NavigationTree().Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"    Foo ", L"      One", L"    Two", L"  Joined"));
    EXPECT_EQ(Stored(true, L"T1"), L"");

    app.OpenMenu(L"Sent").Choose(L"Create New Folder");
    app.EnterFolderName(L"foo");
    EXPECT_EQ(TextOf(FindControl(app.Dialog(), IDC_TIP_TEXT)),
              L"The folder name \"foo\" already exists. Folder names must be unique.");
    app.AnswerDialog(IDOK);
    app.AnswerDialog(IDCANCEL);

    // One is there already.
    SendTo(app, L"One", L"Foo ");
    SendTo(app, L"Two", L"Foo ");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", L"Two", L"Foo "}));
    EXPECT_EVENTUALLY(app.ArePanesEnabled(), true);

    Remove(app, L"Foo ");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveMoreFile", L"One#Two"}));
    EXPECT_THAT(app.NavigationTree().Outline(), ElementsAre(L"Reviews", L"  Sent", L"  Joined"));
    EXPECT_EQ(Stored(true, L"T0"), L"");
}

TEST_F(Folders, ALargeOneIsRemovedInSeveralCommandsOneAfterTheOther)
{
    // Nine ids of this length fit one command.
    const CString padding = std::wstring(USharedMemory::kMaxValueLength / 10, L'x');
    std::vector<SampleReview> reviews;
    for (int number = 0; number < 20; ++number) {
        reviews.push_back(FiledIn(L"Large", SentReview(L"Review " + std::to_wstring(number))));
        reviews.back().reviewID += padding;
    }
    RunningApp& app = Start(reviews);

    app.Host().HoldReply();
    Remove(app, L"Large");
    EXPECT_EQ(app.Host().NextCommand().word, L"RemoveMoreFile");
    EXPECT_THAT(app.NavigationTree().Outline(), ElementsAre(L"Reviews", L"  Sent", L"  Joined"));
    EXPECT_THAT(app.Host().Commands(), SizeIs(1));

    app.Host().ReleaseReply();
    EXPECT_EQ(app.Host().NextCommand().word, L"RemoveMoreFile");
    EXPECT_EQ(app.Host().NextCommand().word, L"RemoveMoreFile");
    EXPECT_THAT(SampleProfile(true).ReadReviews(), IsEmpty());
    EXPECT_EVENTUALLY(app.ArePanesEnabled(), true);
}

} // namespace
