#pragma once

#include "driver/oakmere_window.h"
#include "sample_host/data/sample_review.h"
#include "support/host_profile.h"
#include "support/printers.h"
#include "support/sample_host.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <list>
#include <memory>
#include <tuple>

inline constexpr wchar_t kUserEmail[] = L"ann@example.com";

// E-mail reviews, whose id and whose label in the tree are the name. Change the members for other kinds.
SampleReview SentReview(const CString& name);
SampleReview JoinedReview(const CString& name);
// The review on a server, with a week to go. Nothing is at the default place.
SampleReview OnServer(SampleReview review, const CString& reviewFolder = L"\\\\nowhere\\reviews",
                      const CString& serverType = L"NetworkFolder");
SampleReview FiledIn(const CString& folder, SampleReview review);

// Where the names of a group's folders are, below the host's per-user registry root.
CString StoredFoldersKey(bool sent);

// The real Oakmere.exe together with the sample host that started it. At the end of the scope the
// window is closed, and the test fails unless the program ends, or has ended, in good order.
class RunningApp : public driver::OakmereWindow
{
public:
    explicit RunningApp(std::unique_ptr<SampleHost> host);
    ~RunningApp();

    SampleHost& Host() { return *m_host; }

private:
    std::unique_ptr<SampleHost> m_host;
};

// The fixture of the end-to-end tests. Each starts from a machine that the host has never run on.
class AppTest : public testing::Test
{
protected:
    // Gives one edition these reviews and the user's address.
    static void WriteProfile(const std::vector<SampleReview>& reviews, bool editor = true);
    // Does that, and has a host start the program. The program runs until the test ends.
    RunningApp& Start(const std::vector<SampleReview>& reviews, const SampleHostOptions& options = {});

private:
    CleanHostData m_clean;
    std::list<RunningApp> m_apps;
};

// The program runs on while the test looks at it, so what it shows is awaited. This reads the expression
// until it matches, and a failure shows its last value.
#define EXPECT_EVENTUALLY(expression, matcher)                                                               \
    EXPECT_THAT(ValueOnceItMatches([&] { return expression; }, matcher), matcher) << "Awaited: " #expression

template <typename Read, typename Matcher>
auto ValueOnceItMatches(Read read, const Matcher& matcher)
{
    decltype(read()) value{};
    std::ignore = WaitUntil([&] { return testing::Value(value = read(), matcher); });
    return value;
}
