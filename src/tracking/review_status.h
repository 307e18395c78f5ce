#pragma once

#include "core/xml_node.h"
#include "framework/text.h"

#include <memory>
#include <vector>

class CReviewInfo;

// What the last check or recount of a review came to.
enum ReviewErrorKind : int
{
    ErrorNotChecked = -1,
    ErrorNone = 0,
    ErrorNoResponse = 1,
    ErrorSignIn = 2,
    ErrorFilesMissing = 3,
    ErrorOffline = 4,
};

// The host's keywords for where a review lives. They are compared exactly.
namespace ServerType {

inline constexpr wchar_t kNetworkFolder[] = L"NetworkFolder";
inline constexpr wchar_t kSharePoint[] = L"SharePoint";
inline constexpr wchar_t kQuenorCloud[] = L"QuenorCloud";
inline constexpr wchar_t kEmailReview[] = L"EmailReview";

} // namespace ServerType

// False for an e-mail review, and for a keyword that the program does not know.
inline bool HasServer(const CString& serverType)
{
    return serverType == ServerType::kNetworkFolder || serverType == ServerType::kSharePoint
           || serverType == ServerType::kQuenorCloud;
}

// Only e-mail reviews tell the two apart.
enum ReviewerRole : int
{
    RoleSender = 0,
    RoleRecipient = 1,
};

struct ReviewerEntry
{
    CString email;
    CString displayName;
    CString title;
    CString lastUpdate;
    // There is no rule yet for what makes a comment new, so these stay 0.
    int newCountA = 0;
    int newCountB = 0;
    // Shared by all copies of the entry, which keeps `comments` valid through later recounts. Only the
    // main thread looks inside it.
    std::shared_ptr<const CReviewInfo> reviewData;
    // Elements of reviewData's feed. The cloud's comments have no element and are null.
    std::vector<const CXML_Node*> comments;
    ReviewerRole role = RoleSender;
    // The reviewer's feed or cloud record was read.
    bool active = false;
    int commentCount = 0;
};

using ReviewerList = std::vector<ReviewerEntry>;

// One review: what the host says about it, and what the program has found out.
struct ReviewStatusRecord
{
    int index = -1;
    CString folder;
    CString serverType;
    CString cloudToken;
    CString fileName;
    CString reviewID;
    CString pathName;
    int workstate = -1;
    ReviewErrorKind errorKind = ErrorNotChecked;
    CString sentDate;
    CString commentServer;
    CString commentSource;
    CString deadDate;
    CString from;
    CString to;
    CString cc;
    CString addedTo;
    CString addedCc;
    CString destributionMethod;
    bool isInitiator = false;

    int newReviewers = 0;
    int activeReviewers = 0;
    int totalComments = 0;
    int newComments = 0;
    // The user's own entry comes first when there is one.
    ReviewerList reviewers;
};

using ReviewStatusList = std::vector<ReviewStatusRecord>;
