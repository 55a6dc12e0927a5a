/*
 * Checks the navigation history grid MemNavig: its entries, their Num counter, the selected row
 * and the four button states. Entries come from drawing rows through tree clicks, and the ButNav
 * buttons clear, delete, step through or show them. Each case builds a fresh Harness over
 * smallConfiguration and calls start(), so the history begins with entry 1 for id 2. The last test
 * uses a bare History to show visit counting and text cutting.
 */
#include "tests/navigation/harness.h"

#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Draws the rows with these nums through tree clicks.
void visit(Harness& h, std::initializer_list<int> nums) {
    // Each click goes through configuration.run, as one handled event.
    for (int num : nums)
        h.run([&] { h.configuration.navigator().TreeView1Click(num); });
}

} // namespace

// Before start() the buttons are all off; after it, the one entry for num 1 (id 2, Общие) is
// selected.
TEST(History, StartsWithOneSelectedEntryNumberedOne) {
    Harness h(smallConfiguration());
    EXPECT_EQ(h.configuration.history().buttonStates(), NavButtonStates{});
    h.start();
    EXPECT_EQ(h.historyColumn(History::Num), std::vector<qlonglong>{1});
    EXPECT_EQ(h.historyColumn(History::IdRec), std::vector<qlonglong>{2});
    EXPECT_EQ(h.configuration.history().MemNavig().recNo(), 1);
    EXPECT_EQ(h.configuration.history().buttonStates(),
              (NavButtonStates{true, false, false, true}));
    EXPECT_EQ(h.configuration.history().MemNavig().fieldAsText(History::NameLite),
              QStringLiteral("Общие"));
}

TEST(History, ScenariosKeepTheNumbering) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> steps;
        std::vector<qlonglong> nums;
        std::vector<qlonglong> idrecs;
        int recNo;
    };
    const Case cases[] = {
        {"delete 2 then draw",
         [](Harness& h) {
             visit(h, {2, 3});
             // Selecting row 2 (id 3) makes ButNav2 delete it. The next draw is numbered 4, not 3,
             // because the counter is not reused.
             h.configuration.history().MemNavig().setRecNo(2);
             h.configuration.history().ButNav2Click();
             visit(h, {5});
         },
         {1, 3, 4},
         {2, 4, 6},
         3},
        {"show entry 1 again",
         [](Harness& h) {
             visit(h, {2, 3});
             // From row 3, two steps reach row 1 and the third stays there. ButNav5 then shows id
             // 2 again, which draws and appends entry 4.
             h.configuration.history().ButNav3Click();
             h.configuration.history().ButNav3Click();
             h.configuration.history().ButNav3Click(); // stays on the first
             h.configuration.history().ButNav5Click();
         },
         {1, 2, 3, 4},
         {2, 3, 4, 2},
         4},
        {"clear five then draw",
         [](Harness& h) {
             visit(h, {2, 3, 4, 5});
             h.configuration.history().ButNav1Click();
             // Clearing restarts the counter, so num 0 (id 1) becomes entry 1 again.
             visit(h, {0});
         },
         {1},
         {1},
         1},
        {"delete one by one keeps the counter",
         [](Harness& h) {
             // Entries 1 and 2 are deleted one by one. The clear and the delete on the empty grid
             // change nothing, so the counter keeps going and the next visit is numbered 3.
             visit(h, {2});
             h.configuration.history().ButNav2Click();
             h.configuration.history().ButNav2Click();
             h.configuration.history().ButNav1Click(); // empty: nothing happens
             h.configuration.history().ButNav2Click();
             visit(h, {3});
         },
         {3},
         {4},
         1},
        {"last entry deleted: the new last is current",
         [](Harness& h) {
             visit(h, {2, 3});
             // With the last entry selected, deleting it selects the new last one, row 2.
             h.configuration.history().ButNav2Click();
         },
         {1, 2},
         {2, 3},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(smallConfiguration());
        h.start();
        // All steps of a case run inside one handled event.
        h.run([&] { c.steps(h); });
        EXPECT_TRUE(h.errors.messages.isEmpty());
        EXPECT_EQ(h.historyColumn(History::Num), c.nums);
        EXPECT_EQ(h.historyColumn(History::IdRec), c.idrecs);
        EXPECT_EQ(h.configuration.history().MemNavig().recNo(), c.recNo);
    }
}

TEST(History, ButtonStatesFollowTheSelectedEntry) {
    Harness h(smallConfiguration());
    h.start();
    History& history = h.configuration.history();
    std::vector<NavButtonStates> reported;
    history.setOnButtonStates([&](const NavButtonStates& s) { reported.push_back(s); });
    // After two visits the last of three entries is selected.
    visit(h, {2, 3});
    EXPECT_EQ(history.buttonStates(), (NavButtonStates{true, true, false, true}));
    history.ButNav3Click();
    EXPECT_EQ(history.buttonStates(), (NavButtonStates{true, true, true, true}));
    history.ButNav3Click();
    EXPECT_EQ(history.buttonStates(), (NavButtonStates{true, false, true, true}));
    // Clearing turns every button off and reports that state through the callback.
    history.ButNav1Click();
    EXPECT_EQ(history.buttonStates(), NavButtonStates{});
    EXPECT_EQ(reported.back(), NavButtonStates{});
    for (auto button : {&History::ButNav2Click, &History::ButNav3Click, &History::ButNav4Click,
                        &History::ButNav5Click})
        (history.*button)(); // nothing on an empty list
    EXPECT_EQ(history.MemNavig().recordCount(), 0);
    // The buttons on the empty grid also leave the current row on id 4, the last one drawn.
    EXPECT_EQ(h.currentId(), 4);
}

TEST(History, AnEntryWithoutItsRowShowsNothing) {
    Harness h(smallConfiguration());
    h.start();
    // Id 99 has no row, so showing its entry locates nothing: no drawing follows, no entry is
    // added and id 2 stays current.
    h.configuration.history().RecordVisit(99, QStringLiteral("нет"), QString());
    h.run([&] { h.configuration.history().ButNav5Click(); });
    EXPECT_EQ(h.historyColumn(History::IdRec), (std::vector<qlonglong>{2, 99}));
    EXPECT_EQ(h.currentId(), 2);
}

TEST(History, RecordsNothingWhileClosedAndCutsLongTexts) {
    ProgramState state;
    KonfigTable table;
    History history(state, table);
    // With MemNavig still closed, the visit counter still rises.
    history.RecordVisit(1, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(state.VisitCounter, 1);

    history.MemNavig().open();
    const QString path = QString(300, u'ж');
    // After open, a 300-letter path is stored as its first 255 letters.
    history.RecordVisit(1, QStringLiteral("a"), path);
    EXPECT_EQ(state.VisitCounter, 2);
    EXPECT_EQ(history.MemNavig().fieldAsText(History::NameFul), path.left(255));
}
