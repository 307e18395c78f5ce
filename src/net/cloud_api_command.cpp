#include "net/cloud_api_command.h"

#include "core/aes_cbc.h"
#include "core/base64.h"
#include "net/cloud_json.h"
#include "net/head_helpers.h"

namespace {

struct Endpoint
{
    const char* key;
    CString CloudApiUrls::*url;
};

constexpr Endpoint kEndpoints[] = {
    {"guest_login", &CloudApiUrls::guest_login},
    {"get_review_id", &CloudApiUrls::get_review_id},
    {"add_review_info", &CloudApiUrls::add_review_info},
    {"update_review_info", &CloudApiUrls::update_review_info},
    {"get_review_list", &CloudApiUrls::get_review_list},
    {"add_annot", &CloudApiUrls::add_annot},
    {"update_annot", &CloudApiUrls::update_annot},
    {"delete_annot", &CloudApiUrls::delete_annot},
    {"delete_review_info", &CloudApiUrls::delete_review_info},
    {"upload_doc", &CloudApiUrls::upload_doc},
    {"delete_upload_doc", &CloudApiUrls::delete_upload_doc},
    {"create_doc_sharelink", &CloudApiUrls::create_doc_sharelink},
    {"delete_doc_sharelink", &CloudApiUrls::delete_doc_sharelink},
};

CString FromThreadCodePage(std::string_view bytes)
{
    // No code page makes more units than it has bytes.
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), bytes.size(), text.data(), text.size()));
    return text;
}

} // namespace

void CCloudGetQuenorCloudAPICmd::Execute()
{
    const std::optional<CloudCipher> cipher = ReadCloudCipher();
    if (!cipher) {
        SetFailed();
        ReportError();
        return;
    }
    RunWithBody(CRPCpkgHeadHelperCloud(HttpRequestKind::KindCloudGet),
                [&](const CString& reply) { DecryptReply(reply, *cipher); });
}

void CCloudGetQuenorCloudAPICmd::DecryptReply(const CString& reply, const CloudCipher& cipher)
{
    constexpr int kBlock = CQN_AesCbc::kBlockBytes;
    CQN_NarrowStr enciphered;
    const int length = CQN_B64Decoder(L'=').Decode(reply.View(), enciphered);
    if (length == 0 || length % kBlock != 0)
        return;

    CQN_AesCbc aes;
    aes.SetKey(kBlock, cipher.key.data(), cipher.key.size());
    aes.SetIV(cipher.vector.data());
    std::string json(length, '\0');
    aes.DecryptCbc(json.data(), enciphered.c_str(), length);

    // The last byte counts the fill, unless it is too large for that and so belongs to the text.
    if (const int fill = static_cast<unsigned char>(json.back()); fill <= kBlock)
        json.resize(length - fill);
    ParseUrls(json);
}

void CCloudGetQuenorCloudAPICmd::ParseUrls(const std::string& json)
{
    const JsonTree root = ParseCloudJson(json);
    const cJSON* table = cJSON_GetObjectItem(root.get(), "url");
    for (const Endpoint& endpoint : kEndpoints) {
        if (const cJSON* first = cJSON_GetArrayItem(cJSON_GetObjectItem(table, endpoint.key), 0))
            m_urls.*endpoint.url = cJSON_IsString(first) ? FromThreadCodePage(first->valuestring) : CString();
    }
}
