#include "tests/navigation/harness.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Runs steps written as "3" (a tree click on num 3), "<" (back) and ">" (forward).
void play(Harness& h, const char* steps) {
    BackForward& trail = h.configuration.history().backForward();
    for (const QString& step :
         QString::fromLatin1(steps).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("<"))
            h.run([&] { trail.back(); });
        else if (step == QLatin1String(">"))
            h.run([&] { trail.forward(); });
        else
            h.run([&] { h.configuration.navigator().TreeView1Click(step.toInt()); });
    }
}

} // namespace

// The start shows num 1 (id 2); ids are num + 1 in the fixture.
TEST(BackForward, StepsAsABrowserDoes) {
    struct Case {
        const char* steps;
        int currentNum;
        bool canGoBack;
        bool canGoForward;
    };
    const Case cases[] = {
        {"", 1, false, false},
        {"<", 1, false, false},
        {"2 3 4 5 < < <", 2, true, true},
        {"2 3 4 5 < < < >", 3, true, true},
        {"2 3 4 5 < < < > > > >", 5, true, false},
        {"2 3 4 5 < < < < < <", 1, false, true},
        // A new record after stepping back drops the steps ahead.
        {"2 3 4 < < 6", 6, true, false},
        {"2 3 4 < < 6 <", 2, true, true},
        {"2 3 4 < < 6 < <", 1, false, true},
        // Drawing the current record again is no new step and keeps the steps ahead.
        {"2 2 2 <", 1, false, true},
        {"2 3 < 2 >", 3, true, false},
        // Stepping onto the record that is shown already is still a step.
        {"2 1 <", 2, true, true},
    };
    for (const Case& c : cases) {
        Harness h(smallConfiguration());
        h.start();
        play(h, c.steps);
        EXPECT_EQ(h.configuration.ADOTable1().fieldAsInt32(konfig::Num), c.currentNum) << c.steps;
        EXPECT_EQ(h.configuration.history().backForward().canGoBack(), c.canGoBack) << c.steps;
        EXPECT_EQ(h.configuration.history().backForward().canGoForward(), c.canGoForward)
            << c.steps;
        EXPECT_TRUE(h.errors.messages.isEmpty()) << c.steps;
    }
}

TEST(BackForward, EachStepDrawsAndTheHistoryGridRecordsIt) {
    Harness h(smallConfiguration());
    h.start();
    int changes = 0;
    h.configuration.history().backForward().setOnChange([&] { ++changes; });
    play(h, "2 3 < < >");
    EXPECT_EQ(h.historyColumn(History::IdRec), (std::vector<qlonglong>{2, 3, 4, 3, 2, 3}));
    EXPECT_EQ(h.historyColumn(History::Num), (std::vector<qlonglong>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(h.diagrams.drawn.size(), 7); // while the window was built, at the start, then five
    EXPECT_EQ(changes, 5);

    // Clearing the grid leaves the steps as they were.
    h.configuration.history().ButNav1Click();
    play(h, "<");
    EXPECT_EQ(h.currentId(), 2);
    EXPECT_EQ(h.historyColumn(History::Num), std::vector<qlonglong>{1});
}

TEST(BackForward, AFailingDrawingLeavesTheStepOnTheRecordThatBecameCurrent) {
    Harness h(smallConfiguration());
    h.start();
    play(h, "2 3");
    h.diagrams.failing = true;
    play(h, "<");
    EXPECT_EQ(h.errors.messages, QStringList{QStringLiteral("Ошибка рисования")});
    EXPECT_EQ(h.currentId(), 3);
    h.diagrams.failing = false;
    play(h, "<");
    EXPECT_EQ(h.currentId(), 2);
    EXPECT_FALSE(h.configuration.history().backForward().canGoBack());
}
