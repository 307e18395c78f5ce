#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Node;
// Shared, because a script may keep an element that has since left the page.
using NodePtr = std::shared_ptr<Node>;
using Nodes = std::vector<NodePtr>;

// An element, or a run of text when it has no tag. Tags and attribute names are in lower case.
struct Node
{
    std::wstring tag;
    std::map<std::wstring, std::wstring> attributes;
    std::wstring text;
    Nodes children;

    // Empty when there is no such attribute.
    std::wstring Attribute(const std::wstring& name) const;
};

// Reads tidy HTML: an element that is left open ends with its parent, and none is ever implied.
Nodes ParseMarkup(std::wstring_view html);
std::wstring WriteMarkup(const Nodes& nodes);

NodePtr NewTextNode(std::wstring text);

// All elements among and below the nodes, in the order of the source.
Nodes AllElements(const Nodes& nodes);

// The text among and below the nodes as it is read: every run of white space is one blank.
std::wstring PlainText(const Nodes& nodes);
