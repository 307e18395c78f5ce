/*
 * Holds the demo's cast and its ten reviews, and works out who takes part in each. The scene
 * publishes this data and the tour derives the texts it expects from the same data, so a change
 * here reaches both. Active builds on Everybody and keeps its order.
 */
#include "demo/stories.h"

namespace {

using std::chrono::days;

constexpr Person kAmara{L"amara.okafor@example.com", L"Amara Okafor", L"Head of Finance"};
constexpr Person kDaniel{L"daniel.reyes@example.com", L"Daniel Reyes", L"Legal Counsel"};
constexpr Person kMei{L"mei.tanaka@example.com", L"Mei Tanaka", L"Product Manager"};
constexpr Person kJonas{L"jonas.berg@example.com", L"Jonas Berg", L"Safety Engineer"};
constexpr Person kPriya{L"priya.nair@example.com", L"Priya Nair", L"Head of People"};
// The escape makes the name independent of the encoding in which the compiler reads the source.
constexpr Person kZoe{L"zoe.moreau@example.org", L"Zo\u00EB Moreau", L"Designer"};
constexpr Person kTom{L"tom.walsh@example.net", L"Tom Walsh", L"Auditor"};

} // namespace

// The initiator comes first, then the required and the optional reviewers. The result is never
// empty, and nobody is merged: a person listed twice would count twice in numReviewers.
std::vector<Reviewer> Story::Everybody() const
{
    std::vector everybody{initiator};
    everybody.insert(everybody.end(), required.begin(), required.end());
    everybody.insert(everybody.end(), optional.begin(), optional.end());
    return everybody;
}

// Everyone left has a value in `comments`, which callers read without a check.
std::vector<Reviewer> Story::Active() const
{
    std::vector active = Everybody();
    // Zero comments are not the same as none: a reviewer with 0 stays. In the annual report, Zoë
    // has no value and drops out, which leaves four of five. In the safety manual everybody has
    // comments, but the share is dead, so only the user with 3 stays.
    std::erase_if(active, [this](const Reviewer& reviewer) {
        return !reviewer.comments || (server == Server::DeadShare && !reviewer.IsUser());
    });
    return active;
}

// Built at the first call and kept until the program ends, so callers may hold on to references.
// The order is that in which the tour visits the reviews.
const std::vector<Story>& Stories()
{
    // Days count from today, so a story keeps its state whenever the demo runs: the budget
    // proposal, due 13 days ago, has ended. A story without dueIn has no deadline and never ends.
    // Each id names the review's place on its server and must be unique there, and each screenshot
    // name must differ, or one picture would replace another. Stories with kUser as initiator are
    // listed as sent, the others as joined. The email stories give no comment counts, so nobody in
    // them is active.
    static const std::vector<Story> stories{
        {.id = L"annual-report",
         .document = L"Annual Report",
         .server = Server::Web,
         .folder = L"Finance",
         .sentAgo = days(6),
         .sentAt = L"0942",
         .dueIn = days(8),
         .initiator = {kUser, 4},
         .required = {{kAmara, 17}, {kDaniel, 9}, {kTom, 12}},
         .optional = {{kZoe}},
         .newReviewers = 1,
         .screenshot = L"review.png"},
        {.id = L"budget-proposal",
         .document = L"Budget Proposal",
         .server = Server::Share,
         .folder = L"Finance",
         .sentAgo = days(27),
         .sentAt = L"1415",
         .dueIn = days(-13),
         .initiator = {kUser, 6},
         .required = {{kAmara, 21}, {kMei, 8}},
         .screenshot = L"review-ended.png"},
        {.id = L"spring-catalogue",
         .document = L"Spring Catalogue",
         .server = Server::Cloud,
         .folder = L"Marketing",
         .sentAgo = days(3),
         .sentAt = L"1108",
         .dueIn = days(11),
         .initiator = {kUser, 2},
         .required = {{kZoe, 14}, {kMei, 7}},
         .optional = {{kDaniel, 1}},
         .newReviewers = 2},
        {.id = L"press-release",
         .document = L"Press Release",
         .server = Server::Email,
         .folder = L"Marketing",
         .sentAgo = days(1),
         .sentAt = L"1631",
         .initiator = {kUser},
         .required = {{kMei}, {kDaniel}}},
        {.id = L"style-guide",
         .document = L"Style Guide",
         .server = Server::Share,
         .sentAgo = days(15),
         .sentAt = L"1020",
         .initiator = {kUser, 11},
         .required = {{kZoe, 5}, {kPriya, 3}, {kJonas}}},
        {.id = L"supplier-agreement",
         .document = L"Supplier Agreement",
         .server = Server::Web,
         .folder = L"Contracts",
         .sentAgo = days(4),
         .sentAt = L"0855",
         .dueIn = days(2),
         .initiator = {kDaniel, 8},
         .required = {{kUser, 3}, {kAmara, 6}},
         .optional = {{kTom}}},
        {.id = L"office-lease",
         .document = L"Office Lease",
         .server = Server::Email,
         .folder = L"Contracts",
         .sentAgo = days(9),
         .sentAt = L"1347",
         .initiator = {kDaniel},
         .required = {{kUser}, {kAmara}}},
        {.id = L"product-roadmap",
         .document = L"Product Roadmap",
         .server = Server::Cloud,
         .sentAgo = days(2),
         .sentAt = L"1512",
         .dueIn = days(19),
         .initiator = {kMei, 5},
         .required = {{kUser, 7}, {kJonas, 13}, {kZoe, 4}},
         .newReviewers = 1},
        {.id = L"staff-handbook",
         .document = L"Staff Handbook",
         .server = Server::Share,
         .sentAgo = days(11),
         .sentAt = L"0910",
         .dueIn = days(5),
         .initiator = {kPriya, 2},
         .required = {{kUser, 16}, {kDaniel, 10}}},
        {.id = L"safety-manual",
         .document = L"Safety Manual",
         .server = Server::DeadShare,
         .sentAgo = days(7),
         .sentAt = L"0738",
         .dueIn = days(14),
         .initiator = {kJonas, 9},
         .required = {{kUser, 3}, {kPriya, 4}},
         .screenshot = L"review-server-down.png"},
    };
    return stories;
}
