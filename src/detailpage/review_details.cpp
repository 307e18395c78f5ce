#include "detailpage/review_details.h"

#include "detailpage/page_actions.h"
#include "env/app_state.h"
#include "env/json_text.h"
#include "env/utf8.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "tracking/node_type.h"

#include <json/json.h>

namespace {

TreeNodeType KindOf(const ReviewDetails& review)
{
    return static_cast<TreeNodeType>(review.m_nKind);
}

Json::Value LangValue(unsigned id)
{
    return JsonFromWide(LoadLangString(id));
}

CString Written(const Json::Value& root)
{
    return Utf8ToWide(Json::FastWriter().write(root));
}

Json::Value Row(const char* name, Json::Value label, const CString& value)
{
    Json::Value row;
    row["CTName"] = name;
    row["CTTitle"] = std::move(label);
    row["CTValue"] = JsonFromWide(value);
    return row;
}

CString Title(const ReviewDetails& review)
{
    const TreeNodeType kind = KindOf(review);
    if (!IsReview(kind))
        return {};
    return FormatLangString(IsSentReview(kind) ? IDS_SENT_REVIEW_TITLE : IDS_JOINED_REVIEW_TITLE,
                            review.m_strFileName);
}

void AddContentRows(const ReviewDetails& review, Json::Value& root)
{
    const TreeNodeType kind = KindOf(review);
    Json::Value& rows = root["Content"];

    rows.append(Row("FileLocation", LangValue(IDS_LABEL_FILE_LOCATION), review.m_strFileLocation));
    if (IsReview(kind)) {
        const unsigned label = IsSentReview(kind) ? IDS_LABEL_SENT : IDS_LABEL_RECEIVED;
        rows.append(Row("SentTime", LangValue(label), review.m_strSentTime));
    }
    if (IsSharedReview(kind))
        rows.append(Row("Deadline", LangValue(IDS_LABEL_DEADLINE), review.m_strDeadline));
    if (IsReview(kind))
        rows.append(Row("Status", LangValue(IDS_LABEL_STATUS), review.m_strStatus));
    if (IsSharedReview(kind))
        rows.append(Row("ErrorMsg", "", review.m_strErrorMsg));
}

void AddActions(const ReviewDetails& review, Json::Value& root)
{
    const TreeNodeType kind = KindOf(review);
    const bool managed = IsSentReview(kind) && !CurrentApp().m_bHideReviewActions;
    const bool managedShared = managed && IsSharedReview(kind);

    const struct
    {
        const wchar_t* action;
        unsigned text;
        bool offered;
    } buttons[] = {
        {kActionViewComments, IDS_VIEW_COMMENTS, true},
        {kActionEmailAllReviewers, IDS_EMAIL_ALL_REVIEWERS, true},
        {kActionChangeDeadline, IDS_CHANGE_DEADLINE, managedShared},
        {kActionEndReview, IDS_END_REVIEW, managedShared && review.m_bActive},
        // An e-mail review has no end.
        {kActionAddReviewers, IDS_ADD_REVIEWERS, managed && (kind == NodeSentEmail || review.m_bActive)},
        {kActionStartNewReview, IDS_START_NEW_REVIEW, managedShared},
        {kActionEmailInitiator, IDS_EMAIL_INITIATOR, IsJoinedReview(kind)},
    };

    for (const auto& [action, text, offered] : buttons) {
        if (!offered)
            continue;
        Json::Value& button = root["Action"].append(Json::objectValue);
        button["AcName"] = JsonFromWide(action);
        button["Module"] = JsonFromWide(kPageModule);
        button["AcTitle"] = LangValue(text);
    }
}

void AddUserContent(const ReviewDetails& review, Json::Value& root)
{
    const TreeNodeType kind = KindOf(review);
    Json::Value& section = root["UserContent"];
    section["UCTitle"] = LangValue(IDS_REVIEWERS_TITLE);

    Json::Value& columns = section["ListTitle"];
    for (const unsigned title : {IDS_COLUMN_EMAIL, IDS_COLUMN_REVIEWER_NAME, IDS_COLUMN_TITLE})
        columns.append(LangValue(title));
    if (IsSharedReview(kind))
        columns.append(LangValue(IDS_COLUMN_COMMENTS));
    if (IsReview(kind))
        columns.append(LangValue(IDS_COLUMN_TYPE));

    if (IsSharedReview(kind)) {
        Json::Value& counts = section["ListStat"];
        counts.append(Row("Comments", LangValue(IDS_LABEL_COMMENTS), review.m_strComments));
        counts.append(Row("Reviewers", LangValue(IDS_LABEL_REVIEWERS), review.m_strReviewers));
    }
}

} // namespace

CString ReviewDetails::BuildContentJson() const
{
    Json::Value root;
    root["Title"] = JsonFromWide(Title(*this));
    root["Type"] = m_nKind;
    if (IsSharedReview(KindOf(*this)))
        root["End"] = m_bActive ? 0 : 1;
    AddContentRows(*this, root);
    AddActions(*this, root);
    AddUserContent(*this, root);
    return Written(root);
}

CString ReviewDetails::BuildListJson() const
{
    const bool shared = IsSharedReview(KindOf(*this));
    Json::Value root;
    if (shared) {
        root["ListStat"]["Comments"] = JsonFromWide(m_strComments);
        root["ListStat"]["Reviewers"] = JsonFromWide(m_strReviewers);
        root["ErrorMsg"] = JsonFromWide(m_strErrorMsg);
    }

    // Without reviewers this stays null, which is what pages expect; they get no empty array.
    Json::Value& rows = root["UserContent"];
    for (const ReviewerRow& reviewer : m_reviewers) {
        Json::Value& row = rows.append(Json::objectValue);
        row["Email"] = JsonFromWide(reviewer.email);
        row["ReName"] = JsonFromWide(reviewer.name);
        row["ListTitle"] = JsonFromWide(reviewer.title);
        if (shared)
            row["Comments"] = JsonFromWide(reviewer.comments);
        row["Type"] = JsonFromWide(reviewer.role);
    }
    return Written(root);
}
