/*
 * Checks the jumps from toolbar buttons and popup menu entries to class rows, and the SectionIndex
 * that the toolbar looks names up in. SectionIndex lists root classes and then classes under
 * Общие, and when two share a name, the later one answers the lookup. The toolbar compares names
 * exactly and focuses the tree whether or not it finds one. The menu ignores case and takes the
 * first row in table order. The last test pins the static button and entry tables.
 */
#include "navigation/popmenentries.h"
#include "navigation/toolbarbuttons.h"
#include "tests/navigation/harness.h"

#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// The two captions differ in one letter: here it is Latin c, as the index check in the table test
// confirms.
const QString latinPlans = QStringLiteral("Планы cчетов");
const QString cyrillicPlans = QStringLiteral("Планы счетов");

// Root, Общие, a root class and a common class sharing the name "Роли", a lower-case
// "справочники", the chart of accounts spelt with the Cyrillic letter, and the fixed-name classes.
std::vector<KonfigRow> jumpConfiguration() {
    // Ids are num + 1, so currentId 4 means num 3.
    return {
        {0, 0, QStringLiteral("Конфигурация")}, {1, 0, QStringLiteral("Общие")},
        {2, 0, QStringLiteral("Роли")},         {3, 1, QStringLiteral("Роли")},
        {4, 0, QStringLiteral("справочники")},  {5, 0, cyrillicPlans},
        {6, 1, QStringLiteral("Пакеты XDTO")},  {7, 1, QStringLiteral("Web-сервисы")},
        {8, 1, QStringLiteral("WS-ссылки")},    {9, 0, QStringLiteral("Документы")},
        {10, 9, QStringLiteral("Документы")},
    };
}

} // namespace

TEST(SectionIndex, HoldsRootClassesThenCommonClassesAndTheLastNameWins) {
    Harness h(jumpConfiguration());
    h.start();
    const SectionIndex& sections = h.configuration.sections();
    const MemTable& razdel = sections.MemRazdel();
    std::vector<qlonglong> nums;
    for (int row = 0; row < razdel.recordCount(); ++row)
        nums.push_back(razdel.value(row, SectionIndex::Num).toLongLong());
    // Rows 1, 2, 4, 5 and 9 have parent 0, and 3, 6, 7 and 8 have parent 1. The root and row 10,
    // under num 9, are left out.
    EXPECT_EQ(nums, (std::vector<qlonglong>{1, 2, 4, 5, 9, 3, 6, 7, 8}));

    // Роли gives 3, the common class listed after root class 2. Справочники fails because the
    // stored name is lower case, Конфигурация is not listed, and Документы gives 9 because row 10
    // is not a section.
    const std::pair<QString, int> lookups[] = {
        {QStringLiteral("Роли"), 3},         {QStringLiteral("Общие"), 1},
        {QStringLiteral("Справочники"), -1}, {QStringLiteral("Конфигурация"), -1},
        {QStringLiteral("Документы"), 9},    {QString(), -1},
    };
    for (const auto& [name, num] : lookups)
        EXPECT_EQ(sections.NumRazdel(name), num) << name.toStdString();
}

TEST(Jumps, ToolbarComparesExactlyAndMenuIgnoresCase) {
    struct Case {
        std::function<void(Jumps&)> jump;
        std::int64_t id; // 0: not found, the row stays
        const char* what;
    };
    // The toolbar's Роли reaches id 4 (num 3) through the section index, while the menu's reaches
    // id 3 (num 2), the first such row in the table.
    const Case cases[] = {
        {[](Jumps& j) { j.dxBarButton2Click(QStringLiteral("Роли")); }, 4, "toolbar duplicate"},
        {[](Jumps& j) { j.MenuItem2Click(QStringLiteral("Роли")); }, 3, "menu first in table"},
        {[](Jumps& j) { j.dxBarButton2Click(QStringLiteral("Справочники")); }, 0, "toolbar case"},
        {[](Jumps& j) { j.MenuItem2Click(QStringLiteral("Справочники")); }, 5, "menu case"},
        {[](Jumps& j) { j.MenuItem2Click(QStringLiteral("Справ")); }, 0, "menu no prefix"},
        {[](Jumps& j) { j.dxBarButton2Click(latinPlans); }, 0, "toolbar Latin c"},
        {[](Jumps& j) { j.N10Click(); }, 0, "menu Latin c"},
        {[](Jumps& j) { j.dxBarButton2Click(cyrillicPlans); }, 6, "toolbar Cyrillic"},
        {[](Jumps& j) { j.XDTO1Click(); }, 7, "XDTO"},
        {[](Jumps& j) { j.Web1Click(); }, 8, "Web"},
        {[](Jumps& j) { j.WS1Click(); }, 9, "WS"},
        {[](Jumps& j) { j.dxBarButton2Click(QStringLiteral("Общие")); }, 2, "Общие"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(jumpConfiguration());
        h.start(); // row 2 is current, history entry 1
        const int focus = h.view.focusCount();
        h.run([&] { c.jump(h.configuration.jumps()); });
        EXPECT_TRUE(h.errors.messages.isEmpty());
        // A case id of 0 means no row was found and id 2 from the first show stays current.
        EXPECT_EQ(h.currentId(), c.id ? c.id : 2);
        // Only a jump that finds its row adds a second history entry.
        EXPECT_EQ(h.historyColumn(1).size(), c.id ? 2u : 1u);
        // These are the cases that went through the toolbar handler.
        const bool toolbar = QString::fromUtf8(c.what).startsWith(QStringLiteral("toolbar")) ||
                             QString::fromUtf8(c.what) == QStringLiteral("Общие");
        if (toolbar) {
            EXPECT_GT(h.view.focusCount(), focus); // the tree gets the focus, found or not
        }
    }
}

// dxBarButton1Click draws the root even when it is already current, so each click adds an entry
// for id 1. mid(2) skips the two draws made while starting.
TEST(Jumps, ConfigurationRedrawsTheRootEvenWhenCurrent) {
    Harness h(smallConfiguration());
    h.start();
    h.run([&] { h.configuration.jumps().dxBarButton1Click(); });
    h.run([&] { h.configuration.jumps().dxBarButton1Click(); });
    EXPECT_EQ(h.historyColumn(1), (std::vector<qlonglong>{2, 1, 1}));
    EXPECT_EQ(h.diagrams.drawn.mid(2), (QStringList{"DiagramKorn", "DiagramKorn"}));
    // A toolbar jump and a menu jump to the already current Справочники (id 6) each still add an
    // entry.
    h.run([&] { h.configuration.jumps().dxBarButton2Click(QStringLiteral("Справочники")); });
    h.run([&] { h.configuration.jumps().MenuItem2Click(QStringLiteral("Справочники")); });
    EXPECT_EQ(h.historyColumn(1), (std::vector<qlonglong>{2, 1, 1, 6, 6}));
}

TEST(Jumps, TheMenuEntriesReachTheirClassesByCaption) {
    Harness h(smallConfiguration());
    h.start();
    for (const PopMenEntry& entry : popMenEntries()) {
        // smallConfiguration spells the chart of accounts with Latin c, which is the menu entry's
        // caption.
        if (entry.caption != latinPlans && entry.caption != QStringLiteral("Роли"))
            continue;
        h.run([&] { h.configuration.jumps().choose(entry); });
        EXPECT_EQ(h.configuration.ADOTable1().fieldAsText(konfig::Name), entry.caption);
    }
}

TEST(JumpTables, ButtonsAndMenuEntriesAreWiredAsTheBarsShowThem) {
    const auto& buttons = toolbarButtons();
    // There are 35 buttons. Each icon equals its position, the first 19 sit on bar 0, and only the
    // first uses dxBarButton1Click.
    ASSERT_EQ(buttons.size(), 35u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].icon, static_cast<int>(i));
        EXPECT_EQ(buttons[i].bar, i < 19 ? 0 : 1);
        EXPECT_EQ(buttons[i].handler, i == 0 ? ToolbarButton::Handler::dxBarButton1Click
                                             : ToolbarButton::Handler::dxBarButton2Click);
    }
    // Component names do not follow positions: position 14 is dxBarButton16.
    EXPECT_EQ(buttons[14].component, QStringLiteral("dxBarButton16"));
    EXPECT_EQ(buttons[27].caption, latinPlans);
    EXPECT_EQ(buttons[27].caption.at(6), QChar(u'c'));

    const auto& entries = popMenEntries();
    ASSERT_EQ(entries.size(), 33u);
    const std::pair<PopMenEntry::Handler, QString> fixed[] = {
        {PopMenEntry::Handler::N10Click, latinPlans},
        {PopMenEntry::Handler::XDTO1Click, QStringLiteral("Пакеты XDTO")},
        {PopMenEntry::Handler::Web1Click, QStringLiteral("Web-сервисы")},
        {PopMenEntry::Handler::WS1Click, QStringLiteral("WS-ссылки")},
    };
    for (const auto& [handler, caption] : fixed) {
        // The handler is copied into a named capture because a lambda cannot capture a structured
        // binding before C++20.
        const auto it = std::find_if(
            entries.begin(), entries.end(),
            [&, wanted = handler](const PopMenEntry& e) { return e.handler == wanted; });
        ASSERT_NE(it, entries.end());
        EXPECT_EQ(it->caption, caption);
    }
    // Entry 16 is inside the Общие submenu and entry 17, Константы, is not.
    EXPECT_TRUE(entries[16].inSubmenu);
    EXPECT_FALSE(entries[17].inSubmenu);
    EXPECT_EQ(entries[17].caption, QStringLiteral("Константы"));
    EXPECT_EQ(popMenSubmenu().caption, QStringLiteral("Общие"));
}
