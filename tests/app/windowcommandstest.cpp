/*
 * Drives a shown TForm1 over a small configuration with real key presses, mouse clicks and menu
 * actions. The tests check which record becomes current, how many visits the history keeps, where
 * focus and selection land, and what reaches the clipboard and tooltips. The fixture writes the
 * configuration into a working directory before it builds the form, so each test starts on a fresh
 * window showing record 1 with one visit recorded. Helpers read the current num and the visit
 * count straight from the configuration. show() opens a record the way a tree click does, so tests
 * can build up history without pressing keys.
 */
#include "app/windowcommands.h"

#include "app/currentrecordpage.h"
#include "app/form1.h"
#include "app/historypage.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/surfacewidget.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

class WindowCommandsTest : public ::testing::Test {
protected:
    // Shortcuts and focus checks need an active window, so setup waits for activation. It also
    // stops the test if any error message was recorded, so a broken configuration fails here
    // rather than in the test body.
    void SetUp() override {
        dir.writeBaza(smallConfiguration());
        form = std::make_unique<TForm1>(errors);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    }

    // Num field of ADOTable1's current row, read as an int.
    int currentNum() { return form->configuration().ADOTable1().fieldAsInt32(konfig::Num); }
    // Each shown record adds a row to MemNavig, so the row count is the number of visits, redraws
    // included.
    int visits() { return form->configuration().history().MemNavig().recordCount(); }
    // Opens record num through the navigator's TreeView1Click inside configuration().run, so it
    // counts as a visit in the same way a click does.
    void show(int num) {
        form->configuration().run([&] { form->configuration().navigator().TreeView1Click(num); });
    }
    void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    }
    // Clicks at (5,5) inside the tree's viewport; the tests use it with the back and forward side
    // buttons.
    void mouseSideButton(Qt::MouseButton button) {
        QWidget* viewport = form->TreeView1->viewport();
        QTest::mouseClick(viewport, button, {}, QPoint(5, 5));
    }

    WorkingDirectory dir;
    ErrorRecorder errors;
    // Members are destroyed in reverse order, so the form goes before errors and dir and never
    // outlives the recorder it was given.
    std::unique_ptr<TForm1> form;
};

TEST_F(WindowCommandsTest, TheFunctionsMenuListsItsCommandsWithTheirKeys) {
    // The menu is reached through its action's object name N2. Separators are skipped, so only
    // command texts and their shortcuts are compared.
    QMenu* functions = form->menuBar()->findChild<QAction*>(QStringLiteral("N2"))->menu();
    ASSERT_NE(functions, nullptr);
    QStringList entries;
    for (const QAction* action : functions->actions())
        if (!action->isSeparator())
            entries << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    EXPECT_EQ(entries, (QStringList{"Найти… Ctrl+F", "Назад Alt+Left", "Вперёд Alt+Right",
                                    "Копировать диаграмму Ctrl+Shift+C", "Увеличить Ctrl++",
                                    "Уменьшить Ctrl+-", "Обычный размер Ctrl+0"}));
}

// History starts at 1, and show(4) and show(6) make it 1,4,6. Alt+Left goes to 4 and the back
// button to 1, where back is disabled. Forward returns to 4, the forward button to 6, and Alt+Left
// in Ed2 to 4 again. The first visit, two shows and five steps make 8 visits, and the tree
// selection follows to node 4.
TEST_F(WindowCommandsTest, BackAndForwardFromKeysMouseAndMenu) {
    WindowCommands& commands = form->commands();
    EXPECT_FALSE(commands.back->isEnabled());
    EXPECT_FALSE(commands.forward->isEnabled());
    show(4);
    show(6);
    EXPECT_TRUE(commands.back->isEnabled());

    press(form->TreeView1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(currentNum(), 4);
    mouseSideButton(Qt::BackButton);
    EXPECT_EQ(currentNum(), 1);
    EXPECT_FALSE(commands.back->isEnabled());
    EXPECT_TRUE(commands.forward->isEnabled());
    commands.forward->trigger();
    EXPECT_EQ(currentNum(), 4);
    mouseSideButton(Qt::ForwardButton);
    EXPECT_EQ(currentNum(), 6);
    // The same key works from a text field on the lower page, not only from the tree.
    press(form->TabSheet2->Ed2, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(currentNum(), 4);
    EXPECT_EQ(visits(), 8) << "every step draws and is recorded";
    EXPECT_EQ(form->TreeView1->selectedAbsoluteIndex(), 4);
}

TEST_F(WindowCommandsTest, EnterInTheTreeDoesWhatAClickDoes) {
    StoredTreeView* tree = form->TreeView1;
    tree->setFocus();
    press(tree, Qt::Key_Down);
    press(tree, Qt::Key_Down);
    EXPECT_EQ(currentNum(), 1) << "arrow keys move no record";
    EXPECT_EQ(visits(), 1);
    // Kept before Return so the opened record can be compared with the node the arrows selected.
    const std::optional<int> selected = tree->selectedAbsoluteIndex();
    press(tree, Qt::Key_Return);
    EXPECT_EQ(currentNum(), selected);
    EXPECT_EQ(visits(), 2);
    press(tree, Qt::Key_Enter);
    EXPECT_EQ(visits(), 3) << "Enter on the shown node redraws it, as a click does";
}

// With all branches expanded and node 0 selected, с lands on node 4. кЛ, typed within the
// interval, extends the text and is matched regardless of case, reaching node 6. After a pause, п
// starts a fresh search that wraps to node 2, and р extends it to node 3. Once node 4 is
// collapsed, т reaches nothing visible, so the selection stays on 3. Selection alone opens no
// record.
TEST_F(WindowCommandsTest, TypeAheadLandsOnTheNextShownNodeStartingWithTheText) {
    StoredTreeView* tree = form->TreeView1;
    tree->expandAll();
    tree->setFocus();
    tree->selectAbsoluteIndex(0);
    typeText(tree, QStringLiteral("с"));
    EXPECT_EQ(tree->selectedAbsoluteIndex(), 4) << "Справочники";
    typeText(tree, QStringLiteral("кЛ"));
    EXPECT_EQ(tree->selectedAbsoluteIndex(), 6) << "Склады";
    // Waiting past keyboardInputInterval ends the typed text, so the next key starts a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeText(tree, QStringLiteral("п"));
    EXPECT_EQ(tree->selectedAbsoluteIndex(), 2) << "a new text after a pause wraps to Подсистемы";
    typeText(tree, QStringLiteral("р"));
    EXPECT_EQ(tree->selectedAbsoluteIndex(), 3) << "Продажи";

    tree->collapse(tree->nodes().indexOfAbsolute(4));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeText(tree, QStringLiteral("т"));
    EXPECT_EQ(tree->selectedAbsoluteIndex(), 3) << "Товары lies in a collapsed branch";
    EXPECT_EQ(currentNum(), 1);
    EXPECT_EQ(visits(), 1);
}

// After show(4), rows 0 and 1 of the grid hold visits 1 and 4. Return on row 0 reopens record 1 as
// a third visit, and the grid's current row moves to that new row 2.
TEST_F(WindowCommandsTest, EnterOnAHistoryRowShowsThatEntry) {
    show(4);
    QTableView* grid = form->TabSheet3->DBGrid4;
    grid->setFocus();
    grid->selectRow(0);
    press(grid, Qt::Key_Return);
    EXPECT_EQ(currentNum(), 1);
    EXPECT_EQ(visits(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

// The clipboard is primed with other text, so the check proves Ctrl+C wrote the node name Общие.
// In Ed1 a selection is copied normally; with nothing selected, Ctrl+C falls back to the same
// name.
TEST_F(WindowCommandsTest, CtrlCCopiesTheNameWhereNoTextIsSelected) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("прежнее"));
    press(form->TreeView1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Общие"));

    QLineEdit* ed1 = form->TabSheet2->Ed1;
    form->PageControl2->setCurrentWidget(form->TabSheet2);
    ed1->setFocus();
    ed1->setSelection(0, 3);
    press(ed1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), ed1->text().left(3)) << "a selection is copied as usual";
    ed1->deselect();
    press(ed1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Общие"));
}

// Shift+F10 and the Menu key on the tree each open PopMen, which is closed before the next key. In
// Ed2, Shift+F10 leaves it hidden.
TEST_F(WindowCommandsTest, ShiftF10AndTheMenuKeyOpenTheDiagramMenu) {
    for (const QKeyCombination key :
         {QKeyCombination(Qt::SHIFT, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
        form->TreeView1->setFocus();
        press(form->TreeView1, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(form->PopMen()->isVisible());
        form->PopMen()->close();
    }
    form->PageControl2->setCurrentWidget(form->TabSheet2);
    form->TabSheet2->Ed2->setFocus();
    press(form->TabSheet2->Ed2, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(form->PopMen()->isVisible()) << "the text fields keep their own menu";
}

// Each Tab is sent to whichever widget has focus at that moment. Four presses visit the scroll
// box, the lower tab bar and the history grid, then wrap back to the tree.
TEST_F(WindowCommandsTest, TabGoesFromTreeToDiagramToTheLowerPages) {
    form->TreeView1->setFocus();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        press(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"ScrollBox1", "qt_tabwidget_tabbar", "DBGrid4", "TreeView1"}));
}

TEST_F(WindowCommandsTest, CtrlQClosesTheWindow) {
    press(form->TreeView1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// tooltipAt sends a ToolTip help event at the centre of a node's rectangle and returns the tooltip
// text, or an empty string if none shows. Node 1 fits at the default width and gets none. Once the
// tree is narrowed to 60 pixels, node 4's text is cut off and appears as a tooltip.
TEST_F(WindowCommandsTest, TreeNodesCutByThePanelShowTheirTextAsTooltip) {
    StoredTreeView* tree = form->TreeView1;
    const auto tooltipAt = [tree](int absolute) {
        const QRect rect = tree->visualRect(tree->nodes().indexOfAbsolute(absolute));
        QHelpEvent help(QEvent::ToolTip, rect.center(),
                        tree->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(tree->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(1), QString());
    tree->resize(60, tree->height());
    EXPECT_EQ(tooltipAt(4), QStringLiteral("Справочники"));
}

} // namespace
