#pragma once

#include "net/http_command.h"

// Lists a WebDAV folder.
class CPropfindFileCommand : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;
    bool BuildBody(CHttpPkgBuilder& builder) const override;
    void ReportError() override {}

    void CollectHrefs(const CString& reply);

    // Tells an empty folder from a request that failed or a reply that was cut off or is no listing.
    bool HasListing() const { return m_hasListing; }
    // As the server wrote them: escaped, and with or without scheme and host.
    const CStringArray& Hrefs() const { return m_hrefs; }
    // Appends the hrefs that look like those of reviewer files.
    void FilterUserXmlFiles(CStringArray& out) const;

    int m_depth = 0;
    CString m_body;
    // One header a line.
    CString m_extraHeaders;

private:
    CStringArray m_hrefs;
    bool m_hasListing = false;
};
