#pragma once

#include "net/http_url.h"

enum class HttpRequestKind
{
    KindDownload = 2,
    KindPut = 3,
    KindPropfind = 7,
    KindDelete = 9,
    KindCloudPost = 11,
    KindCloudGet = 12,
};

// Decides what a request says before its body: its first line and any headers of its own.
class CHttpHeadHelper
{
public:
    virtual ~CHttpHeadHelper() = default;

    virtual CString GetVerb() const { return L"POST"; }
    virtual CString GetObjectPath(const CHttpURL&) const { return {}; }
    // One header a line. Empty lines are not sent.
    virtual void AppendHeaders(CString&) const {}
};

class CRPCpkgHeadHelper : public CHttpHeadHelper
{
public:
    explicit CRPCpkgHeadHelper(HttpRequestKind kind) : m_kind(kind) {}

    CString GetVerb() const override;
    CString GetObjectPath(const CHttpURL& url) const override;

private:
    HttpRequestKind m_kind;
};

class CRPCpkgHeadHelperCloud : public CRPCpkgHeadHelper
{
public:
    // Without custom headers the request is marked as JSON.
    explicit CRPCpkgHeadHelperCloud(HttpRequestKind kind, CString customHeaders = {});

    void AppendHeaders(CString& headers) const override;

private:
    CString m_customHeaders;
};

class CRPCpkgHeadHelperPropfind : public CRPCpkgHeadHelper
{
public:
    CRPCpkgHeadHelperPropfind(int depth, CString extraHeaders);

    void AppendHeaders(CString& headers) const override;

private:
    int m_depth;
    CString m_extraHeaders;
};
