#include "net/cloud_login.h"

#include "env/utf8.h"
#include "net/body_builder.h"
#include "net/cloud_json.h"
#include "net/head_helpers.h"

void CCloudLogInCmd::Execute()
{
    RunWithBody(CRPCpkgHeadHelperCloud(HttpRequestKind::KindCloudPost),
                [this](const CString& reply) { ParseReply(reply); });
}

bool CCloudLogInCmd::BuildBody(CHttpPkgBuilder& builder) const
{
    const JsonTree body{cJSON_CreateObject()};
    cJSON_AddStringToObject(body.get(), "email", ToUtf8(m_email).c_str());
    const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_Print(body.get()), &cJSON_free);
    if (printed)
        builder.SetBody(CQN_NarrowView(printed.get()));
    return true;
}

void CCloudLogInCmd::ParseReply(const CString& reply)
{
    const JsonTree root = ParseCloudJson(ToUtf8(reply), JsonSecrecy::HoldsSecret);
    if (IsCloudSuccess(root.get()))
        m_token = JsonMemberText(root.get(), "data");
}

bool CloudLogIn(const CString& loginUrl, const CString& email, CString& token)
{
    const CHttpURL url(loginUrl);
    CCloudLogInCmd command(url);
    command.m_reportErrors = false;
    command.m_email = email;
    command.Execute();
    if (!command.Failed())
        token = command.Token();
    return !command.Failed();
}
