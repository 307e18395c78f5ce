#include "lang/lookup.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "support/installed_language.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

InstalledLanguage WithStrings(const std::string& strings)
{
    return InstalledLanguage(kPlainGerman, LanguageXml("<Strings>" + strings + "</Strings>"));
}

TEST(LangStrings, TheFirstEntryWithTheDecimalIdAnswersUnlessItIsEmpty)
{
    const auto language = WithStrings(R"(
        <S id="02001" text="padded"/> <S id="0x7D1" text="hex"/> <Any id="2001" text="one\ntwo"/> <S id="2001" text="late"/>
        <S id="2082" text=""/> <S id="2082" text="late"/>)");
    EXPECT_EQ(LoadLangString(IDS_APP_TITLE), L"one\ntwo");
    EXPECT_EQ(LoadLangString(IDS_LOADING), L"Loading");
    EXPECT_EQ(LoadLangString(1), L"");
}

TEST(LangStrings, EscapesEndAtTheFirstUnknownOne)
{
    EXPECT_EQ(LangUnescape(LR"(a\tb\r\n)"), L"a\tb\r\n");
    EXPECT_EQ(LangUnescape(LR"(\n\\n\t)"), L"\n\\\\n\\t");
    EXPECT_EQ(LangUnescape(LR"(\tend\)"), L"\tend\\");
}

TEST(LangStrings, ADirectChildEndsTheSearchWhereADeeperOneMustHaveAText)
{
    const XmlTree root = [] {
        const std::string xml = LanguageXml(R"(<Menus><Menu id="1">
            <Group><Item id="5" text="deep"/><Item id="6" text=""/></Group>
            <Group><Group><Item id="6" text="deeper"/></Group></Group>
            <Item id="5" text=""/> <Item id="KEY" text="any case"/>
        </Menu></Menus>)");
        return CXML_Node::ParseBuffer(xml.data(), xml.size());
    }();
    const auto text = [&](const CString& item) {
        return LangLookup(root.get(), kLangSection, "Menus", L"1", item).text;
    };
    EXPECT_EQ(text(L"5"), L"");
    EXPECT_EQ(text(L"6"), L"deeper");
    EXPECT_EQ(text(L"key"), L"any case");
}

TEST(LangStrings, ATranslationThatDoesNotFitItsArgumentsGivesWayToTheOwnText)
{
    const auto language = WithStrings(R"(
        <S id="2023" text="%s%[1] neu / %s%[2] gesamt"/>
        <S id="2024" text="%d%[2] aktiv / %d%[2] neu"/>
        <S id="2060" text="%s %s %s %n"/>
        <S id="2061" text="Prüfung von %s"/>)");
    EXPECT_EQ(FormatLangString(IDS_COMMENT_COUNTS, 2, 7), L"2 new / 7 total");
    EXPECT_EQ(FormatLangString(IDS_TOOLTIP_SHARED_REVIEW, CString(L"a.pdf")), L"Shared Review of a.pdf");
    EXPECT_EQ(FormatLangString(IDS_TOOLTIP_EMAIL_REVIEW, CString(L"a.pdf")), L"Prüfung von a.pdf");
    // Invalid markers are another matter.
    EXPECT_EQ(FormatLangString(IDS_REVIEWER_COUNTS, 2, 7), L"");
}

TEST(LangStrings, ThreadsLoadTheSameStringAtOnce)
{
    const auto language = WithStrings(R"(<S id="2054" text="Verbinde mit %s."/>)");
    std::atomic<int> wrong = 0;
    {
        std::vector<std::jthread> threads(4);
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int round = 0; round < 1000; ++round)
                    wrong += FormatLangString(IDS_CONNECTING_TO, CString(L"oak")) != L"Verbinde mit oak.";
            });
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
