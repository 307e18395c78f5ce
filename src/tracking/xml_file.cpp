#include "tracking/xml_file.h"

#include "env/paths.h"
#include "framework/file.h"

XmlTree LoadXmlFile(const CString& path)
{
    CFile file;
    if (!file.Open(ToLongPath(path), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        return nullptr;
    const std::string bytes = file.ReadAll();
    // While the file is open, the host cannot write it.
    file.Close();

    // The parser makes the best of a file that is cut off, but half a file must not pass for the whole.
    XmlTree root = CXML_Node::ParseBuffer(bytes.data(), bytes.size());
    return root && root->IsClosed() ? std::move(root) : nullptr;
}

std::wstring_view ValueViewOf(const CXML_Node& element)
{
    const std::wstring_view text = element.TextView(0);
    return text.substr(0, text.find(L'\0'));
}

CString ValueOf(const CXML_Node& element)
{
    return CString(ValueViewOf(element));
}

bool FlagOf(const CXML_Node& element)
{
    return ValueViewOf(element) == L"True";
}
