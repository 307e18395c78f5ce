/*
 * Feeds documents to CXML_Node::ParseBuffer and compares the trees by writing them out again. Most
 * tests are tables of input and expected output, where a null tree is spelled as kNoTree. The
 * later tests go to the limits: nesting depth, very many attributes, random damage, and memory
 * that runs out at each point of a parse. The last two also use HeapProbe to see that no block
 * outlives its tree.
 */
#include "core/xml_node.h"
#include "heap_probe.h"
#include "support/guarded_buffer.h"

#include <gmock/gmock.h>

#include <random>
#include <string>

namespace {

constexpr char kNoTree[] = "no tree";

XmlTree Parse(std::string_view document)
{
    return CXML_Node::ParseBuffer(document.data(), document.size());
}

std::string Written(const XmlTree& tree, bool raw = false)
{
    // A null tree gets a text of its own, so a table can expect a failed parse in the same way as
    // a tree.
    return tree ? std::string(tree->Serialize(raw, true).View()) : kNoTree;
}

// Each case is a document and its tree, as the writer gives it.
void ExpectTrees(std::initializer_list<std::pair<std::string_view, std::string_view>> cases)
{
    for (const auto& [document, tree] : cases)
        EXPECT_EQ(Written(Parse(document)), tree) << document;
}

std::string Repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST(XmlParser, FindsTheRoot)
{
    EXPECT_EQ(CXML_Node::ParseBuffer(nullptr, 4), nullptr);
    // Leading white space is skipped at the very start, but not after a byte order mark. Text
    // before the first tag gives no tree, while the same kind of text after the XML declaration is
    // passed over.
    ExpectTrees({
        {"  \r\n<a/>", "<a/>"},
        {"\xEF\xBB\xBF<a/><b/>", "<a/>"},
        {"\xFF\xFE<a/>", "<a/>"},
        {"<?xml version='1.0'?>junk<!-- <x/> --><r/>", "<r/>"},
        {"<!DOCTYPE r><!-- c --><r/>", "<r/>"},
        {"<!DOCTYPE r><r/>", kNoTree},
        {"", kNoTree},
        {" \n", kNoTree},
        {"x<a/>", kNoTree},
        {"\xEF\xBB\xBF <a/>", kNoTree},
        {"</a><b/>", kNoTree},
        {"<p:/>", kNoTree},
        {"<a:b:c/>", "<b:c/>"},
        {"<1-\xC3\xA9.x/>", "<1-\xC3\xA9.x/>"},
    });
}

TEST(XmlParser, ReadsAttributes)
{
    // A repeated attribute keeps its place and takes the last value, so a='1' b='' a='2' is
    // written with a="2" first. A name without a prefix also hits a prefixed one: a='2' changes
    // p:a, whereas q:a is a new attribute.
    ExpectTrees({
        {"<r a = ' \"<\n' b=\"'&gt;\xC3\xA9\"/>", "<r a=\" &quot;&lt;\n\" b=\"'>\xC3\xA9\"/>"},
        {"<r a='1' b='' a='2'/>", R"(<r a="2" b=""/>)"},
        {"<r p:a='1' a='2' q:a='3'/>", R"(<r p:a="2" q:a="3"/>)"},
        {"<r a=b>x", R"(<r a="">x</r>)"},
        {"<r a=2>", kNoTree},
        {"<r a b='1'>", kNoTree},
        {"<r a='1><c/>", R"(<r a="1>&lt;c/>"/>)"},
        {"<r a= ", "<r/>"},
    });
}

TEST(XmlParser, ReadsContent)
{
    // Texts lose the white space at their ends. A reference with a small x is hexadecimal, so
    // &#x4a; is J, but with a capital X the digits are read as decimal, so &#X67; is C. A number
    // above 0x10FFFF and an unknown name are left out.
    ExpectTrees({
        {"<r>  a &amp; b \t\r\n</r>", "<r>a &amp; b</r>"},
        {"<r>\n  <c/> x <d></d >\n</r>", "<r><c/>x<d/></r>"},
        {"<r>x<?p?> y</r>", "<r>xy</r>"},
        {"<r>x <!-- > --> y<!ENTITY e> z</r>", "<r>xyz</r>"},
        {"<r>x<![CDATA[ <b>&lt; ]]]> y</r>", "<r>x<![CDATA[ <b>&lt; ]]]>y</r>"},
        {"<r><![CDATA[]]></r>", "<r/>"},
        {"<r>&#65;&#x4a;&#X67;&#x1F600;&#x110000;&foo;</r>", "<r>AJC\xF0\x9F\x98\x80</r>"},
        {"<r>\xC3&apos;\xA9&quot;</r>", "<r>&apos;&quot;</r>"},
        {"<r>AT&T;x</r>", "<r>AT&#x00;x</r>"},
        {"<r>AT&T rocks</r>", "<r>AT</r>"},
    });
    // A processing instruction leaves the text around it in one piece, while a comment splits it
    // into two children.
    EXPECT_EQ(Parse("<r>x<?p?>y</r>")->ChildCount(), 1);
    EXPECT_EQ(Parse("<r>x<!-- c -->y</r>")->ChildCount(), 2);
}

TEST(XmlParser, MalformedInputGivesAPartialTree)
{
    // An end tag closes the innermost open element whatever its name is. In the first case </a>
    // closes b, so c goes into a, then </b> closes the root and d is not read.
    ExpectTrees({
        {"<a><b></a><c/></b><d/>", "<a><b/><c/></a>"},
        {"<a><b>text", "<a><b>text</b></a>"},
        {"<a><![CDATA[text", "<a><![CDATA[text]]></a>"},
        {"<r><c a=1>x</c><d/></r>", "<r>&gt;x</r>"},
        {"<r>a < b</r>", "<r>a&#x20;b</r>"},
    });
}

TEST(XmlParser, OnlyAWholeDocumentHasAClosedRoot)
{
    for (const std::string_view document : {"<r a='>'/>", "<r><c/><d>x</d><![CDATA[</r>]]></r>"}) {
        // The cuts start at two bytes, because a lone < gives no tree to ask. Neither the > in the
        // attribute value nor the </r> in the CDATA section may close the root.
        for (std::size_t size = 2; size <= document.size(); ++size)
            EXPECT_EQ(Parse(document.substr(0, size))->IsClosed(), size == document.size()) << size;
    }
}

TEST(XmlParser, NestingStopsAt512Levels)
{
    // The two start tags beyond the limit lose their < and end up as text in the deepest element.
    // Raw output keeps their > unescaped.
    EXPECT_EQ(Written(Parse(Repeated("<a>", 514)), true),
              Repeated("<a>", 512) + "a>a>" + Repeated("</a>", 512));
    // The 600 broken b tags outnumber the 512 levels, so a broken tag that kept its level would
    // cost some of the a elements after it.
    EXPECT_EQ(Parse("<r>" + Repeated("<a/><b c=1", 600))->ChildCount(), 600);
}

TEST(XmlParser, AVeryLongAttributeListFollowsTheSameRules)
{
    constexpr int count = 50000;
    std::string document = "<r";
    for (int index = 0; index < count; ++index)
        document += " p:a" + std::to_string(index) + "='first' q" + std::to_string(index) + ":same='other'";
    // There is no q:a7 yet, so it is added at the end. The bare a7 then changes p:a7, which comes
    // first, and the bare same changes q0:same, the first of 50000.
    const XmlTree tree = Parse(document + " q:a7='second' a7='changed' same='changed'/>");

    ASSERT_TRUE(tree);
    const std::pair<CQN_NarrowView, CQN_WideView> cases[] = {
        {"p:a7", L"changed"},    {"q:a7", L"second"},       {"a49999", L"first"},
        {"q0:same", L"changed"}, {"q49999:same", L"other"}, {"q:a8", L""},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(tree->GetAttributeValue(name).View(), value) << name;
}

TEST(XmlParser, SurvivesMutatedAndTruncatedDocuments)
{
    const std::string original =
        "\xEF\xBB\xBF<?xml v='1'?><!-- c --><p:r a=\"1&amp;\" q:b='\xC3\xA9'>t&#x1F600;&#65;"
        "<c d='e'/><![CDATA[x]]><?i?><!D><!-- c --><e><f>\xF0\x9F\x98\x80</f></e></p:r>";
    constexpr std::string_view markup = "<>/!?-[]&#;x:='\" ";
    // The fixed seed gives the same documents in each run, so a failure can be repeated.
    std::mt19937 random(1);
    GuardedBuffer memory(2 * original.size());
    const HeapProbe heap;
    int trees = 0;
    constexpr int runs = 100000;

    for (int run = 0; run < runs; ++run) {
        std::string document = original;
        // At most five edits take away two bytes each, so the document cannot become empty and the
        // remainders by its size stay valid.
        for (int edits = random() % 6; edits > 0; --edits) {
            const char byte = random() % 2 ? markup[random() % markup.size()] : static_cast<char>(random());
            const std::size_t position = random() % document.size();
            const std::size_t removed = random() % 3;
            document.replace(position, removed, random() % 2, byte);
        }
        if (run % 2)
            document.resize(random() % document.size());

        // The parser reads from this span and not from the std::string, whose null after the last
        // byte could hide a read past the end.
        const std::span<char> placed = memory.Place(document);
        trees += CXML_Node::ParseBuffer(placed.data(), placed.size()) != nullptr;
        ASSERT_EQ(heap.LiveBlocks(), 0) << document;
    }
    EXPECT_GT(trees, runs / 2) << "most runs should get past the first tag";
}

TEST(XmlParser, WhatCannotBeAllocatedIsLeftOutWhole)
{
    const std::string text = Repeated("x", 70) + "&amp;" + Repeated("y", 70);
    const std::string body = "><p:c k='value'/>" + text + "<![CDATA[data]]><d/></r>";
    HeapProbe heap;
    int partialTrees = 0;

    // Memory is asked for in chunks. The padding moves their ends across every piece of the tree.
    for (int padding = 0; padding < 400; padding += 2) {
        const std::string document = "<r pad='" + Repeated(" ", padding) + "'" + body;
        const std::string whole = Written(Parse(document));
        // Each round grants one more request than the last, until a parse gets through without a
        // refusal.
        for (int granted = 0;; ++granted) {
            heap.FailAfter(granted);
            const XmlTree tree = Parse(document);
            const bool failed = heap.HasFailed();
            heap.StopFailing();
            if (!failed)
                break;

            const std::string written = Written(tree);
            partialTrees += tree && written != whole;
            // The letters x and y occur only in this text, so finding one of them means that the
            // text was kept and has to be complete, including the part behind the reference.
            if (written.find_first_of("xy") != std::string::npos) {
                ASSERT_THAT(written, testing::HasSubstr(text));
            }
            if (const CXML_Node* child = tree ? tree->FindChild("", "c") : nullptr) {
                // The element may lack its attribute, but an attribute without its value would be
                // a half-made piece.
                ASSERT_THAT(child->Serialize(false, true).View(),
                            testing::AnyOf("<p:c/>", "<p:c k=\"value\"/>"));
            }
        }
        ASSERT_EQ(heap.LiveBlocks(), 0);
    }
    EXPECT_GT(partialTrees, 0);
}

} // namespace
