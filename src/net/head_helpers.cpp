#include "net/head_helpers.h"

#include <string>

CString CRPCpkgHeadHelper::GetVerb() const
{
    using enum HttpRequestKind;
    switch (m_kind) {
    case KindDownload:
    case KindCloudGet:
        return L"GET";
    case KindPut:
        return L"PUT";
    case KindPropfind:
        return L"PROPFIND";
    case KindDelete:
        return L"DELETE";
    case KindCloudPost:
        break;
    }
    return CHttpHeadHelper::GetVerb();
}

CString CRPCpkgHeadHelper::GetObjectPath(const CHttpURL& url) const
{
    const bool takesQuery =
        m_kind == HttpRequestKind::KindCloudGet || m_kind == HttpRequestKind::KindCloudPost;
    return takesQuery ? url.GetPath() + url.GetExtraInfo() : url.GetPath();
}

CRPCpkgHeadHelperCloud::CRPCpkgHeadHelperCloud(HttpRequestKind kind, CString customHeaders)
    : CRPCpkgHeadHelper(kind), m_customHeaders(std::move(customHeaders))
{
}

void CRPCpkgHeadHelperCloud::AppendHeaders(CString& headers) const
{
    headers += L"\r\n";
    headers += m_customHeaders.IsEmpty() ? CString(L"Content-Type: application/json") : m_customHeaders;
}

CRPCpkgHeadHelperPropfind::CRPCpkgHeadHelperPropfind(int depth, CString extraHeaders)
    : CRPCpkgHeadHelper(HttpRequestKind::KindPropfind), m_depth(depth),
      m_extraHeaders(std::move(extraHeaders))
{
}

void CRPCpkgHeadHelperPropfind::AppendHeaders(CString& headers) const
{
    headers += L"Depth: " + std::to_wstring(m_depth);
    if (!m_extraHeaders.IsEmpty())
        headers += CString(L"\r\n") + m_extraHeaders;
}
