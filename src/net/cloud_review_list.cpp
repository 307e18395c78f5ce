#include "net/cloud_review_list.h"

#include "env/utf8.h"
#include "net/cloud_json.h"
#include "net/head_helpers.h"

namespace {

int MemberInteger(const cJSON* object, const char* name)
{
    const cJSON* member = cJSON_GetObjectItem(object, name);
    return member ? member->valueint : 0;
}

CStringArray ReadNotations(const cJSON& list)
{
    CStringArray notations;
    for (const cJSON* notation = list.child; notation; notation = notation->next) {
        const bool deleted = MemberInteger(notation, "delFlag") == 1;
        if (!deleted && cJSON_HasObjectItem(notation, "item"))
            notations.push_back(JsonMemberText(notation, "item"));
    }
    return notations;
}

CloudReviewRecord ReadRecord(const cJSON* item, const cJSON& notations)
{
    const cJSON* updateTime = cJSON_GetObjectItem(item, "updateTime");
    return {.reviewId = JsonMemberText(item, "reviewId"),
            .initiator = JsonMemberText(item, "initiator"),
            .addedTo = JsonMemberText(item, "addedTo"),
            .addedCc = JsonMemberText(item, "addedCc"),
            .deadline = JsonMemberText(item, "deadline"),
            .displayName = JsonMemberText(item, "displayName"),
            .userTitle = JsonMemberText(item, "userTitle"),
            .email = JsonMemberText(item, "email"),
            .isAdmin = MemberInteger(item, "isAdmin") != 0,
            .versionInfo = JsonMemberText(item, "versionInfo"),
            .updateTime = updateTime ? Utf8ToWide(std::to_string(updateTime->valuedouble)) : CString(),
            .notations = ReadNotations(notations)};
}

} // namespace

void CCloudGetReviewListCmd::Execute()
{
    RunWithBody(CRPCpkgHeadHelperCloud(HttpRequestKind::KindCloudGet),
                [this](const CString& reply) { ParseReply(reply); });
}

void CCloudGetReviewListCmd::ParseReply(const CString& reply)
{
    const JsonTree root = ParseCloudJson(ToUtf8(reply));
    if (!root)
        return;
    if (!IsCloudSuccess(root.get())) {
        m_result = CloudListResult::Refused;
        return;
    }

    const cJSON* data = cJSON_GetObjectItem(root.get(), "data");
    for (const cJSON* item = data ? data->child : nullptr; item; item = item->next) {
        if (const cJSON* notations = cJSON_GetObjectItem(item, "notations"))
            m_records.push_back(ReadRecord(item, *notations));
    }
    m_result = CloudListResult::Listed;
}

CloudListResult CloudGetReviewList(const CString& listUrl, std::vector<CloudReviewRecord>& records)
{
    const CHttpURL url(listUrl);
    CCloudGetReviewListCmd command(url);
    command.m_reportErrors = false;
    command.Execute();
    if (command.Result() == CloudListResult::Listed)
        records.insert(records.end(), command.Records().begin(), command.Records().end());
    return command.Result();
}
