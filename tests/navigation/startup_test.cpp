/*
 * Checks opening and the first show. Building the window draws the first row once, without
 * selecting, focusing or recording it. start() sets the row height, selects the first child and
 * then num 1, turns tree sync on, opens the section index, hides the pages and draws and records
 * the second row. The remaining tests cover a one-row table, tree failures that stop start()
 * partway, and a missing database whose errors are reported while later events still run.
 */
#include "tests/navigation/harness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

TEST(Startup, WindowCreationDrawsTheFirstRowWithoutSelectingOrRecording) {
    Harness h(smallConfiguration());
    EXPECT_TRUE(h.errors.messages.isEmpty());
    EXPECT_EQ(h.diagrams.drawn, QStringList{"DiagramKorn"});
    EXPECT_TRUE(h.view.selections().empty());
    EXPECT_EQ(h.view.focusCount(), 0);
    EXPECT_EQ(h.configuration.history().MemNavig().recordCount(), 0);
    EXPECT_TRUE(h.memKordinat.isOpen());
    EXPECT_FALSE(h.configuration.sections().MemRazdel().isOpen());
    EXPECT_EQ(h.configuration.state().TreeSyncEnabled, 0);
    // The window-building draw counted one visit, yet the grid holds no entry.
    EXPECT_EQ(h.configuration.state().VisitCounter, 1);
}

TEST(Startup, FirstShowEndsOnTheSecondRowWithOneHistoryEntry) {
    Harness h(smallConfiguration());
    h.start();
    EXPECT_TRUE(h.errors.messages.isEmpty());
    EXPECT_EQ(h.view.rowHeight(), 18);
    // The fake draw writes the row's name to ed2, so Общие there shows the second row was drawn.
    EXPECT_EQ(h.view.selections(), (std::vector<int>{1, 1})); // the first child, then num 1
    EXPECT_EQ(h.configuration.state().TreeSyncEnabled, 1);
    EXPECT_EQ(h.currentId(), 2);
    EXPECT_EQ(h.diagrams.drawn, (QStringList{"DiagramKorn", "DiagramObshie"}));
    EXPECT_EQ(h.historyColumn(History::Num), std::vector<qlonglong>{1});
    EXPECT_TRUE(h.configuration.sections().MemRazdel().isOpen());
    EXPECT_TRUE(h.view.pagesHidden());
    EXPECT_EQ(h.view.ed2(), QStringLiteral("Общие"));
}

// With one row the first show's step cannot move, so the root is drawn again and recorded as id 1.
TEST(Startup, AOneRowTableDrawsTheFirstRowAgain) {
    Harness h({{0, 0, QStringLiteral("Конфигурация")}});
    h.start();
    EXPECT_TRUE(h.errors.messages.isEmpty());
    EXPECT_EQ(h.currentId(), 1);
    EXPECT_EQ(h.diagrams.drawn, (QStringList{"DiagramKorn", "DiagramKorn"}));
    EXPECT_EQ(h.historyColumn(History::IdRec), std::vector<qlonglong>{1});
}

TEST(Startup, TreeFailuresStopTheFirstShowAtTheSelection) {
    struct Case {
        int treeSize;
        std::optional<int> firstChildren;
        QString message;
    };
    // An empty tree fails at the first selection. In three nodes where the first has no children,
    // its first child is missing, so the failure is "List index out of bounds (0)".
    const Case cases[] = {
        {0, std::nullopt, QStringLiteral("Invalid index")},
        {3, 0, QStringLiteral("List index out of bounds (0)")},
    };
    for (const Case& c : cases) {
        Harness h(smallConfiguration());
        // value_or(0) only serves the empty tree, where the child count does not matter.
        h.view.tree().replaceNodes(treeOfSize(c.treeSize, c.firstChildren.value_or(0)));
        h.start();
        EXPECT_EQ(h.errors.messages, QStringList{c.message});
        // The row height is set before the failing selection, and nothing after the selection
        // runs.
        EXPECT_EQ(h.view.rowHeight(), 18);
        EXPECT_TRUE(h.view.selections().empty());
        EXPECT_EQ(h.configuration.state().TreeSyncEnabled, 0);
        EXPECT_FALSE(h.configuration.sections().MemRazdel().isOpen());
        EXPECT_EQ(h.currentId(), 1);
        EXPECT_EQ(h.configuration.history().MemNavig().recordCount(), 0);
        EXPECT_FALSE(h.view.pagesHidden());
    }
}

TEST(Startup, AFailingTreeReaderStopsAtTheFirstStep) {
    Harness h(smallConfiguration());
    // A throwing tree reader stops start() before even the row height is set.
    h.configuration.start([](Cursor&) { throw Error(QStringLiteral("Ошибка в тексте дерева")); });
    EXPECT_EQ(h.errors.messages, QStringList{QStringLiteral("Ошибка в тексте дерева")});
    EXPECT_EQ(h.view.rowHeight(), 0);
    EXPECT_EQ(h.configuration.state().TreeSyncEnabled, 0);
}

TEST(Startup, AMissingDatabaseIsReportedAndTheWindowGoesOn) {
    QTemporaryDir empty;
    HeadlessView view;
    ErrorRecorder errors;
    OpenedConfiguration configuration(view, errors);
    const QString path = empty.filePath(QStringLiteral("Baza.mdb"));
    configuration.open(path);
    ASSERT_EQ(errors.messages.size(), 3); // the connection, ADOTable1, tbstructura
    EXPECT_TRUE(configuration.history().MemNavig().isOpen());

    // The tree reader finds the structure table closed.
    configuration.start([](Cursor& tbstructura) { tbstructura.recordCount(); });
    ASSERT_EQ(errors.messages.size(), 4);
    // Each box names the file tried, the first also its folder, and no internal object.
    EXPECT_EQ(errors.messages,
              (QStringList{QStringLiteral("Файл базы данных %1 не найден: в папке %2 нет файла "
                                          "Baza.mdb")
                               .arg(path, empty.path()),
                           QStringLiteral("Таблица konfigtree не прочитана: файл базы данных %1 "
                                          "не открыт")
                               .arg(path),
                           QStringLiteral("Таблица structura не прочитана: файл базы данных %1 "
                                          "не открыт")
                               .arg(path),
                           QStringLiteral("Дерево навигации не построено: таблица structura "
                                          "файла базы данных %1 не прочитана")
                               .arg(path)}));
    EXPECT_FALSE(view.pagesHidden());

    // After all failures a click still runs and reports its own error, so the window keeps
    // handling events.
    configuration.run([&] { configuration.navigator().TreeView1Click(0); });
    EXPECT_EQ(errors.messages.size(), 5);
}
