#include "ui/command_line.h"
#include "ui/removal_batches.h"
#include "ui/single_instance.h"
#include "ui/splitter_wnd.h"

#include "support/printers.h"

TEST(MainWindowRules, ColumnsKeepTheirMinimumsWhileThereIsRoom)
{
    const struct
    {
        int wanted, available, tree;
    } cases[] = {{300, 1045, 300},  {300, 850, 250}, {300, 780, 180}, {20, 1000, 180},
                 {2000, 1000, 400}, {300, 390, 90},  {300, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TreeColumnWidth(c.wanted, c.available), c.tree) << c.wanted << " of " << c.available;
}

TEST(MainWindowRules, AForwardedCommandLineKeepsEmptyArguments)
{
    const CStringArray arguments{L"O.exe", L"runoakmere", L"Host.exe", L"", L"42", L"0"};
    EXPECT_EQ(JoinForwardedArguments(arguments), L"O.exe|runoakmere|Host.exe||42|0|");
    EXPECT_EQ(SplitForwardedArguments(L"O.exe|runoakmere|Host.exe||42|0|dropped"), arguments);
    EXPECT_EQ(SplitForwardedArguments(L"|runoakmere|Host.exe||42|0|"), CStringArray());
}

TEST(MainWindowRules, ForwardedDataEndsAtItsSizeOrItsFirstZero)
{
    wchar_t text[] = L"a|b|\0c|";
    EXPECT_EQ(ReadForwardedArguments({.cbData = sizeof text, .lpData = text}), (CStringArray{L"a", L"b"}));
    EXPECT_EQ(ReadForwardedArguments({.cbData = 7, .lpData = text}), CStringArray{L"a"});
    EXPECT_EQ(ReadForwardedArguments({.cbData = 100}), CStringArray());
}

TEST(MainWindowRules, RemovalsGoInBatchesThatFit)
{
    RemovalBatches batches;
    for (const wchar_t* id : {L"", L"aa", L"", L"bb", L"c", L"too long", L"d"})
        batches.Add(id);
    for (const wchar_t* batch : {L"aa#bb", L"c", L"too long", L"d", L""})
        EXPECT_EQ(batches.TakeNext(5), batch);
}
