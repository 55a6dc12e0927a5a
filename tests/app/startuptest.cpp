/*
 * Tests what the main window does when it first starts. A well-formed Baza.mdb loads the tree,
 * selects the second konfigtree row and records one history entry. A missing file, a folder in its
 * place, or malformed tables leave error messages, three visible tabs, no history and a closed
 * MemRazdel. Each test makes a WorkingDirectory, may write the file into it, and builds a TForm1
 * around an ErrorRecorder that collects every message. Checks come after show(), because both
 * construction and show() take part in opening, or only the first paint with
 * Opening::AfterFirstPaint. Further tests cover the wait cursor and how a file that cannot be
 * opened is named.
 */
#include "app/currentrecordpage.h"
#include "app/form1.h"
#include "app/historypage.h"
#include "app/palettepage.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/tablepage.h"
#include "navigation/history.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Counts the tabs whose visibility flag is set rather than count(), because the start hides pages:
// a good start leaves one tab visible and a broken one leaves three.
int visibleTabs(const QTabWidget& tabs) {
    int count = 0;
    for (int i = 0; i < tabs.count(); ++i)
        count += tabs.isTabVisible(i) ? 1 : 0;
    return count;
}

} // namespace

TEST(StartSequence, GoodDatabaseEndsOnTheSecondRowWithOneHistoryEntry) {
    WorkingDirectory dir;
    dir.writeBaza(smallConfiguration());
    ErrorRecorder errors;
    TForm1 form(errors);
    form.show();

    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kelvane 1С: Предприятие 8.1"));
    // currentRow is zero-based, so 1 is the second konfigtree row, and the tree's selected
    // absolute index matches it.
    EXPECT_EQ(form.configuration().ADOTable1().currentRow(), 1);
    EXPECT_EQ(form.TreeView1->selectedAbsoluteIndex(), 1);
    EXPECT_EQ(form.TreeView1->rowHeight(), 18);
    // TreeSyncEnabled is 1 only after a good start; every broken case below expects 0.
    EXPECT_EQ(form.configuration().state().TreeSyncEnabled, 1);

    const MemTable& history = form.configuration().history().MemNavig();
    // One entry, numbered 1 and named after the selected node, is all a good start writes to
    // MemNavig.
    ASSERT_EQ(history.recordCount(), 1);
    EXPECT_EQ(history.fieldAsInteger(History::Num), 1);
    EXPECT_EQ(history.fieldAsText(History::NameLite), QStringLiteral("Общие"));
    // With that single entry, buttons 3 and 4 of TabSheet3 stay disabled while 1, 2 and 5 are
    // enabled.
    EXPECT_FALSE(form.TabSheet3->butNav(3)->isEnabled());
    EXPECT_FALSE(form.TabSheet3->butNav(4)->isEnabled());
    EXPECT_TRUE(form.TabSheet3->butNav(2)->isEnabled());
    EXPECT_TRUE(form.TabSheet3->butNav(5)->isEnabled());
    EXPECT_TRUE(form.TabSheet3->butNav(1)->isEnabled());

    // Only one tab of PageControl1 remains, captioned with the selected node's name first.
    EXPECT_EQ(visibleTabs(*form.PageControl1), 1);
    EXPECT_TRUE(form.PageControl1->tabText(0).startsWith(QStringLiteral("Общие")));
    EXPECT_EQ(form.PageControl2->currentWidget(), form.TabSheet3);
}

// One failing start: name becomes the instance's suffix, prepare sets up the working directory,
// lastMessage is the expected final message and treeNodes is how many nodes the tree still holds
// afterwards.
struct BrokenStart {
    const char* name;
    std::function<void(WorkingDirectory&)> prepare;
    const char* lastMessage; // empty: only that some message was shown
    int treeNodes;
};

class BrokenStartTest : public ::testing::TestWithParam<BrokenStart> {};

TEST_P(BrokenStartTest, ShowsTheErrorAndKeepsAllPages) {
    WorkingDirectory dir;
    GetParam().prepare(dir);
    ErrorRecorder errors;
    TForm1 form(errors);
    form.show();

    ASSERT_FALSE(errors.messages.isEmpty());
    // This tests the first character, so cases given "" skip the text comparison and only require
    // that some message came.
    if (*GetParam().lastMessage) {
        EXPECT_EQ(errors.messages.last(), QString::fromUtf8(GetParam().lastMessage));
    }
    // Whatever the tree loaded before the failure stays: one node when the root has no children,
    // none in the other cases.
    EXPECT_EQ(form.TreeView1->nodes().nodeCount(), GetParam().treeNodes);
    // Unlike a good start, a failed one leaves three tabs visible.
    EXPECT_EQ(visibleTabs(*form.PageControl1), 3);
    EXPECT_EQ(form.configuration().state().TreeSyncEnabled, 0);
    EXPECT_EQ(form.configuration().history().MemNavig().recordCount(), 0);
    EXPECT_FALSE(form.configuration().sections().MemRazdel().isOpen());
}

// Four failures are covered. There is no file at all, an empty structura table, a root without
// children, and a first structura row whose column 1 is replaced. The last lambda names each
// instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    StartSequence, BrokenStartTest,
    ::testing::Values(BrokenStart{"NoDatabase", [](WorkingDirectory&) {}, "", 0},
                      BrokenStart{"EmptyStructura",
                                  [](WorkingDirectory& dir) {
                                      dir.writeBaza(smallConfiguration(), [](builder::Tables& t) {
                                          t.structura.rows.clear();
                                      });
                                  },
                                  "Invalid index", 0},
                      BrokenStart{"FirstNodeWithoutChild",
                                  [](WorkingDirectory& dir) {
                                      builder::Configuration lone = smallConfiguration();
                                      // The root keeps no children, so the tree gets its one node
                                      // and the start fails on the missing first child.
                                      lone.root.children.clear();
                                      dir.writeBaza(lone);
                                  },
                                  "List index out of bounds (0)", 1},
                      BrokenStart{"UnreadableTreeText",
                                  [](WorkingDirectory& dir) {
                                      dir.writeBaza(smallConfiguration(), [](builder::Tables& t) {
                                          // Only column 1 of the first structura row changes, and
                                          // the start reports a message whose text is not checked.
                                          t.structura.rows.at(0).at(1) =
                                              QStringLiteral("objekt TreeView1: T\nend");
                                      });
                                  },
                                  "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartSequence, NoDatabaseReportsEveryFailedOpen) {
    WorkingDirectory dir;
    ErrorRecorder errors;
    TForm1 form(errors);
    // Building the form already tries the opens and reports at least three failures. show() must
    // add more, so the count taken between the two must grow.
    const auto whileBuilt = errors.messages.size();
    form.show();
    EXPECT_GE(whileBuilt, 3) << errors.messages.join('\n').toStdString();
    EXPECT_GT(errors.messages.size(), whileBuilt);
}

TEST(StartSequence, AFileThatCannotBeOpenedIsNamedByItsFullPath) {
    WorkingDirectory dir;
    const QString folder = QDir::currentPath();
    const QString path = QDir(folder).filePath(QStringLiteral("Baza.mdb"));
    // The first pass has no file, the second a folder named Baza.mdb where the file is expected;
    // the message differs but the count and the path stay the same.
    for (const bool asFolder : {false, true}) {
        if (asFolder) {
            ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Baza.mdb")));
        }
        ErrorRecorder errors;
        TForm1 form(errors);
        form.show();
        // Either way there are four messages; the first says why the open failed and every one of
        // them contains the full path.
        ASSERT_EQ(errors.messages.size(), 4);
        EXPECT_EQ(errors.messages.first(),
                  asFolder ? QStringLiteral("%1 — папка, а не файл базы данных").arg(path)
                           : QStringLiteral("Файл базы данных %1 не найден: в папке %2 нет файла "
                                            "Baza.mdb")
                                 .arg(path, folder));
        for (const QString& message : errors.messages)
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
    }
}

TEST(StartSequence, OneRowKonfigtreeRecordsTheFirstRow) {
    WorkingDirectory dir;
    // resize(1) keeps only the first konfigtree row.
    dir.writeBaza(smallConfiguration(), [](builder::Tables& t) { t.konfigtree.rows.resize(1); });
    ErrorRecorder errors;
    TForm1 form(errors);
    form.show();

    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    // With one row there is no second row, so the start selects row 0 and the history records that
    // row's konfig::Id.
    EXPECT_EQ(form.configuration().ADOTable1().currentRow(), 0);
    EXPECT_EQ(form.TreeView1->selectedAbsoluteIndex(), 0);
    const MemTable& history = form.configuration().history().MemNavig();
    ASSERT_EQ(history.recordCount(), 1);
    EXPECT_EQ(history.fieldAsInteger(History::IdRec),
              form.configuration().ADOTable1().fieldAsInteger(konfig::Id));
    EXPECT_EQ(history.fieldAsInteger(History::Num), 1);
}

// The wait cursor is up from the window's construction until its first show has loaded the tree
// and drawn the first diagram, also when the start fails, and while another file is opened.
TEST(StartSequence, BusyCursorWhileLoading) {
    // True only while an override cursor is set and it is the wait cursor; a null override means
    // none is active.
    const auto busy = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    };
    for (const bool good : {true, false}) {
        WorkingDirectory dir;
        if (good)
            dir.writeBaza(smallConfiguration());
        ErrorRecorder errors;
        {
            TForm1 form(errors);
            // The wait cursor is already up after construction, before show() has run.
            EXPECT_TRUE(busy()) << good;
            form.show();
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << good;
            // Opening a file that does not exist sets the cursor and must restore it after
            // reporting.
            form.openConfiguration(QDir::current().filePath(QStringLiteral("Нет.mdb")));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << good;
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << good;
    }
}

// The program reads its file once the window has been painted: the empty window is on screen
// under the wait cursor while the file is read, and then shows what a window that read the file
// while being built shows, messages included.
TEST(StartSequence, AfterFirstPaintTheWindowIsOnScreenAndBusyWhileTheFileIsRead) {
    // Notes, with each message, whether the form was visible under the wait cursor at that moment.
    // form stays null until it is set after construction, so any message during construction
    // counts as not on screen.
    class Watching : public ErrorRecorder {
    public:
        void showError(const QString& message) override {
            ErrorRecorder::showError(message);
            const QCursor* cursor = QGuiApplication::overrideCursor();
            busyOnScreen.append(form && form->isVisible() && cursor &&
                                cursor->shape() == Qt::WaitCursor);
        }
        const TForm1* form = nullptr;
        QList<bool> busyOnScreen;
    };
    for (const bool good : {true, false}) {
        SCOPED_TRACE(good ? "good file" : "missing file");
        WorkingDirectory dir;
        if (good)
            dir.writeBaza(smallConfiguration());
        ErrorRecorder whileBuiltErrors;
        // A form that opens while being built gives the reference that the deferred form must
        // match.
        TForm1 whileBuilt(whileBuiltErrors);
        whileBuilt.show();

        Watching errors;
        // With AfterFirstPaint nothing is read while building, so the messages, tree and grids
        // checked right after show() are still empty.
        TForm1 form(errors, QStringLiteral("Baza.mdb"), TForm1::Opening::AfterFirstPaint);
        errors.form = &form;
        form.show();
        EXPECT_TRUE(errors.messages.isEmpty());
        EXPECT_EQ(form.TreeView1->nodes().nodeCount(), 0);
        // The cursor's removal marks the end of the deferred read; the wait is bounded by 5000 ms.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }, 5000));

        EXPECT_EQ(errors.messages, whileBuiltErrors.messages);
        // Every message must have come while the window was visible and busy: one true per
        // message.
        EXPECT_EQ(errors.busyOnScreen, QList<bool>(errors.messages.size(), true));
        EXPECT_EQ(form.TreeView1->nodes().nodeCount(), whileBuilt.TreeView1->nodes().nodeCount());
        EXPECT_EQ(form.TreeView1->selectedAbsoluteIndex(),
                  whileBuilt.TreeView1->selectedAbsoluteIndex());
        EXPECT_EQ(form.TabSheet2->Ed1->text(), whileBuilt.TabSheet2->Ed1->text());
        EXPECT_EQ(form.configuration().history().MemNavig().recordCount(),
                  whileBuilt.configuration().history().MemNavig().recordCount());
        EXPECT_EQ(form.TabSheet3->DBGrid4->model()->rowCount(),
                  whileBuilt.TabSheet3->DBGrid4->model()->rowCount());
        EXPECT_EQ(form.Tab2->DBGrid1->model()->rowCount(),
                  whileBuilt.Tab2->DBGrid1->model()->rowCount());
        EXPECT_EQ(form.Tab3->DBGrid3->model()->rowCount(),
                  whileBuilt.Tab3->DBGrid3->model()->rowCount());
        EXPECT_EQ(visibleTabs(*form.PageControl1), visibleTabs(*whileBuilt.PageControl1));
    }
}
