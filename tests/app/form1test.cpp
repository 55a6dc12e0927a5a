/*
 * Tests the main window over the small configuration written as Baza.mdb in a temporary current
 * directory. The tests cover how a tree click, a selection made by the program and keyboard
 * movement differ in moving the current record and adding history. They also cover that a toolbar
 * button and a menu entry reach the same row, the bars and menus built from the button tables,
 * copying Ed2 to the clipboard, and how the history grid and the current history entry follow each
 * other. Each test starts from a fresh window.
 */
#include "app/form1.h"

#include "app/currentrecordpage.h"
#include "app/historypage.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        dir.writeBaza(smallConfiguration());
        form = std::make_unique<TForm1>(errors);
        form->show();
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    }

    QString currentName() { return form->configuration().ADOTable1().fieldAsText(konfig::Name); }
    int visits() { return form->configuration().history().MemNavig().recordCount(); }

    // Clicks the centre of the row of the node with that absolute index; an invalid rectangle
    // means the node is not laid out, and the test stops there.
    void clickNode(int absolute) {
        StoredTreeView* tree = form->TreeView1;
        const QRect rect = tree->visualRect(tree->nodes().indexOfAbsolute(absolute));
        ASSERT_TRUE(rect.isValid()) << absolute;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    WorkingDirectory dir;
    ErrorRecorder errors;
    std::unique_ptr<TForm1> form;
};

// Finds an action by object name among all descendants of owner; nullptr when there is none.
QAction* actionNamed(QWidget& owner, const char* name) {
    return owner.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(Form1Test, TreeClickMovesTheRecordAndKeyboardDoesNot) {
    // A selection made by the program moves neither the record nor the history.
    form->selectAbsoluteIndex(4);
    EXPECT_EQ(visits(), 1) << "selecting by program moved a record";
    clickNode(4);
    EXPECT_EQ(currentName(), QStringLiteral("Справочники"));
    EXPECT_EQ(visits(), 2);
    // A second click on the already selected node still records a visit, making 3.
    clickNode(4);
    EXPECT_EQ(visits(), 3) << "a click on the selected node must redraw and record";

    // Keyboard movement changes only the selection; the current record and history stay as the
    // click left them.
    QTest::keyClick(form->TreeView1, Qt::Key_Up);
    EXPECT_NE(form->TreeView1->selectedAbsoluteIndex(), 4);
    EXPECT_EQ(currentName(), QStringLiteral("Справочники"));
    EXPECT_EQ(visits(), 3);
}

TEST_F(Form1Test, ToolbarButtonAndMenuEntryReachTheSameRow) {
    // The button's tooltip names its object; triggering it makes that row current and selects
    // index 4 in the tree.
    QAction* button = actionNamed(*form, "dxBarButton25");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Справочники"));
    button->trigger();
    const int byToolbar = form->configuration().ADOTable1().currentRow();
    EXPECT_EQ(currentName(), QStringLiteral("Справочники"));
    EXPECT_EQ(form->TreeView1->selectedAbsoluteIndex(), 4);

    // dxBarButton1 goes to row 0, so the menu entry below must move the record back rather than
    // find it already there.
    actionNamed(*form, "dxBarButton1")->trigger();
    EXPECT_EQ(form->configuration().ADOTable1().currentRow(), 0);

    QAction* entry = actionNamed(*form->PopMen(), "MenuItem3");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Справочники"));
    // The popup menu entry reaches the same row as the toolbar button; 4 visits are the startup
    // entry plus three triggers.
    entry->trigger();
    EXPECT_EQ(form->configuration().ADOTable1().currentRow(), byToolbar);
    EXPECT_EQ(visits(), 4);
}

TEST_F(Form1Test, BarsAndMenusFollowTheButtonTables) {
    const QList<QToolBar*> bars = form->findChildren<QToolBar*>();
    // The bar count, titles and action counts are fixed by the button tables of the configuration.
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0]->windowTitle(), QStringLiteral("Общие объекты"));
    EXPECT_EQ(bars[0]->actions().size(), 19);
    EXPECT_EQ(bars[1]->windowTitle(), QStringLiteral("Объекты метаданных"));
    EXPECT_EQ(bars[1]->actions().size(), 16);
    EXPECT_FALSE(bars[0]->isMovable());
    EXPECT_EQ(form->PopMen()->actions().size(), 17);
    EXPECT_EQ(form->PopMen()->actions().first()->menu()->actions().size(), 17);
    // N2 is a menu action that adds no visit.
    actionNamed(*form, "N2")->trigger();
    EXPECT_EQ(visits(), 1);
}

TEST_F(Form1Test, CopyPutsTheTextOfEd2AsTheUserLeftIt) {
    EXPECT_EQ(form->TabSheet2->Ed2->text(), QStringLiteral("Общие"));
    // The texts cover the unchanged node name, a typed text and an empty string.
    for (const QString& text :
         {QStringLiteral("Общие"), QStringLiteral("набрано вручную"), QString()}) {
        // The clipboard is preset to another text, so each check proves the copy replaced it, even
        // with an empty string.
        QApplication::clipboard()->setText(QStringLiteral("прежнее"));
        form->TabSheet2->Ed2->setText(text);
        form->TabSheet2->SpeedButton1->click();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    }
}

TEST_F(Form1Test, HistoryGridSelectionAndCurrentEntryFollowEachOther) {
    // After one trigger there are two history rows and the grid shows the newest, row 1, as
    // current.
    actionNamed(*form, "dxBarButton1")->trigger();
    QTableView* grid = form->TabSheet3->DBGrid4;
    const MemTable& history = form->configuration().history().MemNavig();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // Grid row 0 is history record 1: recNo counts from one.
    grid->selectRow(0);
    EXPECT_EQ(history.recNo(), 1);
    // At the first entry butNav(3) is disabled and butNav(4) enabled; clicking 4 moves to entry 2
    // and the grid follows to row 1.
    EXPECT_FALSE(form->TabSheet3->butNav(3)->isEnabled());
    EXPECT_TRUE(form->TabSheet3->butNav(4)->isEnabled());
    form->TabSheet3->butNav(4)->click();
    EXPECT_EQ(history.recNo(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(Form1Test, HistoryGridKeepsItsNewestRowWhollyInView) {
    QTableView* grid = form->TabSheet3->DBGrid4;
    // Twelve triggers alternate between two buttons, and after each the newest row's rectangle
    // must lie wholly inside the viewport.
    for (int step = 0; step < 12; ++step) {
        actionNamed(*form, step % 2 ? "dxBarButton1" : "dxBarButton25")->trigger();
        const QRect newest = grid->visualRect(grid->model()->index(visits() - 1, 0));
        ASSERT_TRUE(grid->viewport()->rect().contains(newest)) << "after " << visits() << " rows";
    }
}
