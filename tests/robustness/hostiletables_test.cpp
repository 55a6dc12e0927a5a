// Jet files whose tables are missing, malformed or out of step with the stored tree: the start
// shows the message of the first failing step and leaves the state that step had reached.
#include "diagram/surface.h"
#include "store/konfigcolumns.h"
#include "tests/robustness/hostilefixtures.h"
#include "tests/robustness/startedprogram.h"
#include "tests/treetext/qtprinters.h"
#include "tools/builder/brokenvariants.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;
namespace broken = kelvane::builder::broken;

namespace {

// Positions of the fixture's konfigtree rows (the tiny tables, in pre-order).
constexpr std::size_t Roli = 2;
// In the unedited fixture, rows are in pre-order, so a row's position equals its num: Tovary is
// row 4, num 4.
constexpr std::size_t Tovary = 4;

// at() throws std::out_of_range for a row beyond the table, and tableNamed throws if the edit
// dropped konfigtree.
std::vector<jet::Value>& konfigRow(std::vector<jet::TableDefinition>& tables, std::size_t row) {
    return tableNamed(tables, QStringLiteral("konfigtree")).rows.at(row);
}

// What a start should leave behind; the test checks every field against the started program.
struct Outcome {
    std::vector<const char*> messages; // every message shown, in order
    int treeSyncEnabled;
    int historyCount;
    bool sectionsOpen; // LoadRazdel was reached
};

struct HostileTables {
    const char* name;
    Edit edit;
    Outcome outcome;
};

class HostileTablesTest : public ::testing::TestWithParam<HostileTables> {};

// Each case writes the edited fixture and starts the program on it, then compares what the start
// left with the case's Outcome.
TEST_P(HostileTablesTest, StartShowsTheMessagesAndStopsWhereTheyArise) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path, GetParam().edit);
    StartedProgram started(path);

    QStringList expected;
    for (const char* message : GetParam().outcome.messages)
        expected << QString::fromUtf8(message).replace(QStringLiteral("%1"), path);
    // The whole list is compared in order, so an extra, missing or reordered message fails the
    // case.
    EXPECT_EQ(started.errors.messages, expected);
    EXPECT_EQ(started.configuration.state().TreeSyncEnabled, GetParam().outcome.treeSyncEnabled);
    EXPECT_EQ(started.historyCount(), GetParam().outcome.historyCount);
    EXPECT_EQ(started.configuration.sections().MemRazdel().isOpen(),
              GetParam().outcome.sectionsOpen);
    // The pages are expected to be hidden exactly when a history entry was made: StartsWell has
    // one, so hidden; the konfigtree failures have none, so shown.
    EXPECT_EQ(started.view.pagesHidden(), GetParam().outcome.historyCount > 0);
}

// No message, tree sync enabled, one history entry, and the sections table opened.
const Outcome StartsWell{{}, 1, 1, true};
// Shown second, after the message of the structura read that failed, when the navigation tree
// cannot be built.
const char* const StructuraNotOpen =
    "Дерево навигации не построено: таблица structura файла базы данных %1 не прочитана";

// A konfigtree failure shows its message twice yet still reaches LoadRazdel; a structura failure
// stops before it with sync 0. Damage to prosedur leaves the start as in StartsWell.
INSTANTIATE_TEST_SUITE_P(
    Tables, HostileTablesTest,
    ::testing::Values(
        HostileTables{"Consistent", {}, StartsWell},
        HostileTables{"WithoutKonfigtree",
                      [](auto& tables) { broken::dropTable(tables, QStringLiteral("konfigtree")); },
                      {{"Таблица konfigtree не найдена в базе данных",
                        "Таблица konfigtree не найдена в базе данных"},
                       1,
                       0,
                       true}},
        HostileTables{
            "WithoutStructura",
            [](auto& tables) { broken::dropTable(tables, QStringLiteral("structura")); },
            {{"Таблица structura не найдена в базе данных", StructuraNotOpen}, 0, 0, false}},
        HostileTables{"WithoutProsedur",
                      [](auto& tables) { broken::dropTable(tables, QStringLiteral("prosedur")); },
                      StartsWell},
        HostileTables{"KonfigtreeWithoutName",
                      [](auto& tables) {
                          // The expected message still names the column with its number although
                          // the edit removed it.
                          broken::dropColumn(tables, QStringLiteral("konfigtree"),
                                             QStringLiteral("name"));
                      },
                      {{"В таблице konfigtree нет столбца name (номер 3)",
                        "В таблице konfigtree нет столбца name (номер 3)"},
                       1,
                       0,
                       true}},
        HostileTables{"NumAsText",
                      [](auto& tables) {
                          // Storing num as Text is refused at start with the same message shown
                          // twice, as for a missing konfigtree column.
                          broken::retypeColumn(tables, QStringLiteral("konfigtree"),
                                               QStringLiteral("num"), jet::ColumnType::Text);
                      },
                      {{"Столбец konfigtree.num (номер 1) должен быть целочисленным",
                        "Столбец konfigtree.num (номер 1) должен быть целочисленным"},
                       1,
                       0,
                       true}},
        HostileTables{"NameAsInteger",
                      [](auto& tables) {
                          // The opposite mismatch: name stored as Long fails the text check.
                          broken::retypeColumn(tables, QStringLiteral("konfigtree"),
                                               QStringLiteral("name"), jet::ColumnType::Long);
                      },
                      {{"Столбец konfigtree.name (номер 3) должен быть текстовым",
                        "Столбец konfigtree.name (номер 3) должен быть текстовым"},
                       1,
                       0,
                       true}},
        HostileTables{
            "StructuraTextAsInteger",
            [](auto& tables) {
                // A mistyped structura column fails like a missing structura: two messages, sync
                // 0, sections never opened.
                broken::retypeColumn(tables, QStringLiteral("structura"), QStringLiteral("tekst"),
                                     jet::ColumnType::Long);
            },
            {{"Столбец structura.tekst (номер 1) должен быть текстовым", StructuraNotOpen},
             0,
             0,
             false}},
        HostileTables{"ProsedurIdParentAsText",
                      [](auto& tables) {
                          // The start never checks the type of prosedur.id_parent, so it proceeds
                          // as in StartsWell.
                          broken::retypeColumn(tables, QStringLiteral("prosedur"),
                                               QStringLiteral("id_parent"), jet::ColumnType::Text);
                      },
                      StartsWell},
        HostileTables{"NullInEveryColumnOfTheSecondRow",
                      [](auto& tables) {
                          // Row 1 is "Общие", num 1 in the unedited fixture.
                          auto& row = konfigRow(tables, 1);
                          // Keeps the first column and nulls every other one; the start must still
                          // succeed.
                          std::fill(row.begin() + 1, row.end(), jet::Value{});
                      },
                      StartsWell},
        HostileTables{"NullStoredTree",
                      [](auto& tables) {
                          // Nulls column 1 of the only structura row, the tekst column, so parsing
                          // the stored tree fails on its first line and that is the only message.
                          tableNamed(tables, QStringLiteral("structura")).rows.at(0).at(1) =
                              jet::Value{};
                      },
                      {{"OBJECT expected on line 1"}, 0, 0, false}},
        HostileTables{"FirstRowIsNotTheRoot",
                      [](auto& tables) {
                          auto& rows = tableNamed(tables, QStringLiteral("konfigtree")).rows;
                          // Puts the Товары row first and the root row at position 4; the start is
                          // expected to go as in StartsWell.
                          std::swap(rows.at(0), rows.at(Tovary));
                      },
                      StartsWell},
        HostileTables{
            "TwoRowsWithTheSameNum",
            [](auto& tables) { konfigRow(tables, Roli).at(konfig::Num) = std::int64_t{1}; },
            StartsWell}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Only the name and children are set; every other Node field keeps its default.
builder::Node treeNode(const QString& name, std::vector<builder::Node> children = {}) {
    builder::Node made;
    made.name = name;
    made.children = std::move(children);
    return made;
}

// A started program over the tiny tables after `edit`.
struct StartedOn {
    // The file is written before the program starts on it; dir is usable here because members are
    // built before the constructor body runs.
    explicit StartedOn(const Edit& edit) {
        writeJet(path(), edit);
        program = std::make_unique<StartedProgram>(path());
    }
    QString path() const { return dir.filePath(QStringLiteral("Baza.mdb")); }
    // These operators let a test write started->member as if it held a StartedProgram directly.
    StartedProgram& operator*() { return *program; }
    StartedProgram* operator->() { return program.get(); }

    // Declared before program, so program is destroyed first and the directory is removed only
    // after the program has let go of the file.
    QTemporaryDir dir;
    std::unique_ptr<StartedProgram> program;
};

// The stored tree has 3 nodes against 8 table rows. Locating num 5 moves the record, but no node
// has index 5, so "Invalid index" is shown while the selection, caption, ed2 and history all keep
// their values from the start.
TEST(TreeAndTable, FewerTreeNodesThanRowsFailsWithInvalidIndexAndKeepsTheView) {
    StartedOn started([](auto& tables) {
        broken::replaceStoredTree(tables, treeNode(QStringLiteral("Конф"),
                                                   {treeNode(QStringLiteral("Общие"),
                                                             {treeNode(QStringLiteral("Роли"))})}));
    });
    ASSERT_TRUE(started->errors.messages.isEmpty());
    // Captured before the move so the assertions below can show that the move left them unchanged.
    const QString caption = started->view.tab1Caption();
    const QString ed2 = started->view.ed2();

    started->configuration.run(
        [&] { started->configuration.ADOTable1().locateInteger(QStringLiteral("num"), 5); });

    EXPECT_EQ(started->lastMessage(), QStringLiteral("Invalid index"));
    EXPECT_EQ(started->configuration.ADOTable1().fieldAsInteger(konfig::Num), 5);
    EXPECT_EQ(started->view.selected(), 1);
    EXPECT_EQ(started->view.tab1Caption(), caption);
    EXPECT_EQ(started->view.ed2(), ed2);
    EXPECT_EQ(started->historyCount(), 1);
}

// The root and 20 children make 21 nodes against 8 rows; clicking node 15, past the last num 7,
// must show no message and leave the record at num 1 with no new history entry.
TEST(TreeAndTable, MoreTreeNodesThanRowsMakesAClickBeyondTheRowsSilent) {
    StartedOn started([](auto& tables) {
        std::vector<builder::Node> many;
        for (int i = 0; i < 20; ++i)
            many.push_back(treeNode(QStringLiteral("Узел %1").arg(i)));
        broken::replaceStoredTree(tables, treeNode(QStringLiteral("Конф"), std::move(many)));
    });
    ASSERT_TRUE(started->errors.messages.isEmpty());

    started->configuration.run([&] { started->configuration.navigator().TreeView1Click(15); });

    EXPECT_TRUE(started->errors.messages.isEmpty());
    EXPECT_EQ(started->configuration.ADOTable1().fieldAsInteger(konfig::Num), 1);
    EXPECT_EQ(started->historyCount(), 1);
}

// Rows 2 and 1 now both carry num 1; clicking node 1 must pick the earlier row in table order,
// which has Id 2, and add a second history entry.
TEST(TreeAndTable, AClickOnASharedNumLandsOnTheFirstRowInTableOrder) {
    StartedOn started(
        [](auto& tables) { konfigRow(tables, Roli).at(konfig::Num) = std::int64_t{1}; });

    started->configuration.run([&] { started->configuration.navigator().TreeView1Click(1); });

    EXPECT_TRUE(started->errors.messages.isEmpty());
    EXPECT_EQ(started->configuration.ADOTable1().fieldAsInteger(konfig::Id), 2);
    EXPECT_EQ(started->historyCount(), 2);
}

TEST(HostileValues, LongNameOutsideTheCodePageIsShownAndDrawn) {
    // 255 copies of U+4E2D, a character outside the code page; the caption length of 255 checks
    // that nothing was dropped or replaced.
    const QString name(255, QChar(0x4E2D));
    StartedOn started([&](auto& tables) { konfigRow(tables, Tovary).at(konfig::Name) = name; });

    started->configuration.run([&] { started->configuration.navigator().TreeView1Click(4); });

    EXPECT_TRUE(started->errors.messages.isEmpty()) << started->lastMessage().toStdString();
    EXPECT_EQ(started->configuration.ADOTable1().fieldAsInteger(konfig::Num), 4);
    EXPECT_EQ(started->view.selected(), 4);
    EXPECT_EQ(started->view.tab1Caption().size(), 255);
    EXPECT_EQ(started->historyCount(), 2);
}

// Column 1 of each procedure row gets 99999, a value no konfigtree num in the fixture has.
TEST(HostileValues, ProceduresOfNoObjectLeaveTheModuleListEmpty) {
    StartedOn started([](auto& tables) {
        for (auto& row : tableNamed(tables, QStringLiteral("prosedur")).rows)
            row.at(1) = std::int64_t{99999};
    });
    // An unedited run whose diagram after the same click serves as the comparison.
    StartedOn reference({});

    // Both runs click node 4, Товары, the node whose procedures the unedited fixture lists.
    for (StartedOn* run : {&started, &reference})
        (*run)->configuration.run([&] { (*run)->configuration.navigator().TreeView1Click(4); });

    EXPECT_TRUE(started->errors.messages.isEmpty());
    // The diagrams must differ, so the emptied module list shows on the rendered surface.
    EXPECT_NE(started->configuration.diagrams().surface().render(),
              reference->configuration.diagrams().surface().render());
    EXPECT_EQ(started->historyCount(), 2);
}

} // namespace
