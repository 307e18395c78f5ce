#include "net/propfind_command.h"

#include "core/xml_node.h"
#include "env/utf8.h"
#include "net/body_builder.h"
#include "net/head_helpers.h"
#include "net/reviewer_href.h"

namespace {

bool HasTag(const CXML_Node* element, CQN_NarrowView tag)
{
    return element && element->GetTag().EqualsNoCase(tag);
}

} // namespace

void CPropfindFileCommand::Execute()
{
    RunWithBody(CRPCpkgHeadHelperPropfind(m_depth, m_extraHeaders),
                [this](const CString& reply) { CollectHrefs(reply); });
}

bool CPropfindFileCommand::BuildBody(CHttpPkgBuilder& builder) const
{
    builder.SetBody(CQN_NarrowStr::FromUnicode(m_body, m_body.GetLength()));
    return true;
}

void CPropfindFileCommand::CollectHrefs(const CString& reply)
{
    m_hrefs.clear();
    m_hasListing = false;
    const std::string bytes = ToUtf8(reply);
    const XmlTree root = CXML_Node::ParseBuffer(bytes.data(), bytes.size());
    // The parser also makes a tree of a sign-in page, or of half a listing.
    if (!HasTag(root.get(), "multistatus") || !root->IsClosed())
        return;

    for (int i = 0; i < root->ChildCount(); ++i) {
        const CXML_Node* response = root->GetChild(i);
        for (int j = 0; response && j < response->ChildCount(); ++j) {
            if (const CXML_Node* child = response->GetChild(j); HasTag(child, "href"))
                m_hrefs.emplace_back(child->TextView(0));
        }
    }
    m_hasListing = true;
}

void CPropfindFileCommand::FilterUserXmlFiles(CStringArray& out) const
{
    for (const CString& href : m_hrefs) {
        if (IsReviewerFileHref(href.View()))
            out.push_back(href);
    }
}
