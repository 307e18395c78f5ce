/*
 * Checks the tree operations of CXML_Node: lookup, attributes, output, and appends when memory
 * runs out. The first test gets its tree from the parser, and the others build theirs by hand. The
 * last one repeats the same appends with HeapProbe refusing memory at a later point each round,
 * until a round passes without a refusal.
 */
#include "core/xml_node.h"
#include "heap_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(XmlNode, ChildrenAreFoundByIndexAndByName)
{
    constexpr std::string_view document = "<r>text<x:item/><Item/><item>inner</item></r>";
    const XmlTree root = CXML_Node::ParseBuffer(document.data(), document.size());

    // Texts and elements share one index: text is 0, x:item 1, Item 2 and item 3.
    ASSERT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(root->GetText(0).View(), L"text");
    EXPECT_EQ(root->GetText(3).View(), L"");
    for (const int index : {-1, 0, 4})
        EXPECT_EQ(root->GetChild(index), nullptr);

    CXML_Node* first = root->GetChild(1);
    EXPECT_EQ(first->GetParent(), root.get());
    EXPECT_EQ(first->GetTag(true).View(), "x:item");
    EXPECT_EQ(first->GetTag().View(), "item");
    EXPECT_EQ(root->FindChild("", "item", 0), first);
    // Names are compared with their case, so Item at index 2 does not count and match 1 is child
    // 3.
    EXPECT_EQ(root->FindChild("", "item", 1), root->GetChild(3));
    EXPECT_EQ(root->FindChild("x", "item", 1), nullptr);
    EXPECT_EQ(root->FindChild("", "item", -1), nullptr);

    first->SetTag("renamed");
    first->AppendChild(std::make_unique<CXML_Node>("new"));
    EXPECT_EQ(first->Serialize(false, true).View(), "<renamed><new/></renamed>");
}

TEST(XmlNode, AnAttributeNameWithoutAPrefixAcceptsAny)
{
    CXML_Node node("a");
    node.SetAttribute("x:id", L"1");
    CQN_WideStr value = L"kept";
    EXPECT_FALSE(node.GetAttribute("y:id", value));
    EXPECT_EQ(value.View(), L"kept");
    EXPECT_TRUE(node.HasAttribute("x:id"));
    EXPECT_EQ(node.GetAttributeValue("id").View(), L"1");
}

TEST(XmlNode, TheWriterEscapesTextsAndBreaksLinesInsideTags)
{
    CXML_Node node("p:a");
    node.SetAttribute("b", L"<&\">'");
    node.AppendText(L" a \t<'\u00E9 ");
    node.AppendText(L"<&", true);
    node.AppendChild(std::make_unique<CXML_Node>("q", "c"));
    node.AppendChild(nullptr);

    // Without raw output the outer spaces and the tab become references, while the space after the
    // a stays plain.
    EXPECT_EQ(node.Serialize(false, false).View(),
              "<p:a b=\"&lt;&amp;&quot;>'\"\r\n>&#x20;a "
              "&#x09;&lt;&apos;\xC3\xA9&#x20;<![CDATA[<&]]><q:c\r\n/></p:a\r\n>");
    EXPECT_EQ(node.Serialize(true, true).View(),
              "<p:a b=\"&lt;&amp;&quot;>'\"> a \t<'\xC3\xA9 <![CDATA[<&]]><q:c/></p:a>");
}

TEST(XmlNode, AChildIsAppendedWholeOrNotAtAll)
{
    constexpr int pairs = 20;
    HeapProbe heap;
    bool failed = true;
    for (int granted = 0; failed; ++granted) {
        {
            CXML_Node root("r");
            std::vector<XmlTree> elements;
            for (int index = 0; index < pairs; ++index)
                elements.push_back(std::make_unique<CXML_Node>("c"));

            heap.FailAfter(granted);
            for (XmlTree& element : elements) {
                root.AppendChild(std::move(element));
                root.AppendText(L"text");
            }
            failed = heap.HasFailed();
            heap.StopFailing();

            // One refusal costs exactly one child: 39 of the 40 are there, because `failed` counts
            // as 1.
            ASSERT_EQ(root.ChildCount(), 2 * pairs - failed);
            for (int index = 0; index < root.ChildCount(); ++index) {
                const CXML_Node* child = root.GetChild(index);
                ASSERT_TRUE(child ? child->GetParent() == &root : root.TextView(index) == L"text");
            }
        }
        // The tree and the spare elements have gone with the inner scope, so a block that still
        // lives was leaked.
        ASSERT_EQ(heap.LiveBlocks(), 0);
    }
}

} // namespace
