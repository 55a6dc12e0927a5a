/*
 * Tests opening another configuration file into a running main window. Shown gathers everything
 * the window and its OpenedConfiguration display, from tree, look and selection through current
 * record, history, diagram regions and image, edits, tabs, state counters, button states and grid
 * row counts, so two windows compare with one ==. A good file opened into a live window must match
 * a fresh window started on that file, and a bad one must leave Shown equal to before. Other tests
 * cover the Ctrl+O chooser, an open before the first show, a missing file named on the command
 * line, and parseCommandLine.
 */
#include "app/commandline.h"
#include "app/currentrecordpage.h"
#include "app/findpopup.h"
#include "app/form1.h"
#include "app/historypage.h"
#include "app/palettepage.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/tablepage.h"
#include "app/windowcommands.h"
#include "diagram/hitregions.h"
#include "diagram/pictureindex.h"
#include "diagram/surface.h"
#include "navigation/history.h"
#include "store/konfigcolumns.h"
#include "tests/app/appfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Another configuration than smallConfiguration(), with other names and another shape.
builder::Configuration tradeConfiguration() {
    using namespace picture;
    builder::Configuration configuration;
    // Seven nodes numbered in pre-order: Торговля 0, Общие 1, Роли 2, Администратор 3, Кассир 4,
    // Документы 5, Заказ 6.
    configuration.root =
        node("Торговля", Configuration,
             {node("Общие", CommonNode,
                   {node("Роли", Roles, {node("Администратор", Role), node("Кассир", Role)})}),
              node("Документы", Documents, {node("Заказ", Document)})});
    return configuration;
}

// Each row becomes its fields joined by '|', so whole tables compare as string lists.
QStringList rows(const MemTable& table) {
    QStringList result;
    for (int row = 0; row < table.recordCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < static_cast<int>(table.columns().size()); ++column)
            fields << table.value(row, column).toString();
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

// Everything the window shows of a configuration and the state behind it.
struct Shown {
    // Two windows never share this object, so tests set it to nullptr before comparing them;
    // within one window it proves the configuration was kept.
    OpenedConfiguration* configuration = nullptr;
    QStringList tree;
    QString treeLook;
    int expanded = 0;
    std::optional<int> selected;
    int rowHeight = 0;
    int currentRow = -1;
    QString currentName;
    QStringList history;
    int historyCurrent = 0;
    QStringList regions;
    QImage diagram;
    QString ed1;
    QString ed2;
    QString tab1;
    int visibleTabs = 0;
    int treeSync = 0;
    int visitCounter = 0;
    int sections = 0;
    QList<bool> historyButtons;
    bool back = false;
    bool forward = false;
    QList<int> gridRows;

    // Compares every member, the rendered diagram image included.
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown in a failed comparison; only a summary of the members is printed.
void PrintTo(const Shown& s, std::ostream* os) {
    const auto list = [](const QStringList& items) { return items.join(", ").toStdString(); };
    *os << "tree [" << list(s.tree) << "] look " << s.treeLook.toStdString() << " expanded "
        << s.expanded << " selected " << s.selected.value_or(-1) << " row " << s.currentRow << " "
        << s.currentName.toStdString() << " history [" << list(s.history) << "] regions "
        << s.regions.size() << " ed1 " << s.ed1.toStdString() << " tab " << s.tab1.toStdString()
        << " tabs " << s.visibleTabs << " sections " << s.sections << " visits " << s.visitCounter;
}

Shown shown(TForm1& form) {
    OpenedConfiguration& configuration = form.configuration();
    Shown result;
    result.configuration = &configuration;
    const StoredTreeModel& nodes = form.TreeView1->nodes();
    // Records each node's text by absolute index and counts how many are expanded.
    for (int index = 0; index < nodes.nodeCount(); ++index) {
        result.tree << nodes.nodes().text(index);
        result.expanded += form.TreeView1->isExpanded(nodes.indexOfAbsolute(index)) ? 1 : 0;
    }
    const StoredTreeView& view = *form.TreeView1;
    // Visibility, indentation, root decoration, frame shape, tooltip, font and base colour are
    // packed into one string, so any tree property set from the stored text shows up in the
    // comparison.
    result.treeLook = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(view.isVisibleTo(&form))
                          .arg(view.indentation())
                          .arg(view.rootIsDecorated())
                          .arg(view.frameShape())
                          .arg(view.toolTip(), view.font().toString(),
                               view.palette().color(QPalette::Base).name());
    result.selected = form.TreeView1->selectedAbsoluteIndex();
    result.rowHeight = form.TreeView1->rowHeight();
    result.currentRow = configuration.ADOTable1().currentRow();
    // The name is read only when the table is open, as it is not after a failed start.
    if (configuration.ADOTable1().isOpen())
        result.currentName = configuration.ADOTable1().fieldAsText(konfig::Name);
    result.history = rows(configuration.history().MemNavig());
    result.historyCurrent = configuration.history().MemNavig().recNo();
    result.regions = rows(configuration.diagrams().hitRegions().MemKordinat());
    result.diagram = configuration.diagrams().surface().render();
    result.ed1 = form.TabSheet2->Ed1->text();
    result.ed2 = form.TabSheet2->Ed2->text();
    result.tab1 = form.PageControl1->tabText(0);
    for (int tab = 0; tab < form.PageControl1->count(); ++tab)
        result.visibleTabs += form.PageControl1->isTabVisible(tab) ? 1 : 0;
    result.treeSync = configuration.state().TreeSyncEnabled;
    result.visitCounter = configuration.state().VisitCounter;
    result.sections = configuration.sections().MemRazdel().recordCount();
    // butNav buttons 1 to 5 of the history page.
    for (int number = 1; number <= 5; ++number)
        result.historyButtons << form.TabSheet3->butNav(number)->isEnabled();
    result.back = form.commands().back->isEnabled();
    result.forward = form.commands().forward->isEnabled();
    for (const QTableView* grid :
         {form.TabSheet3->DBGrid4, form.Tab2->DBGrid1, form.Tab2->DBGrid2, form.Tab3->DBGrid3})
        result.gridRows << grid->model()->rowCount();
    return result;
}

void showNum(TForm1& form, int num) {
    // Runs the navigator's tree click handler for that node number through run(), moving without
    // the mouse.
    form.configuration().run([&] { form.configuration().navigator().TreeView1Click(num); });
}

QString joined(const QStringList& messages) {
    return messages.join(QLatin1Char('\n'));
}

class OpenConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // other is a second temporary folder, so the trade file never lies in the working
        // directory; the Ctrl+O test relies on the two folders differing.
        ASSERT_TRUE(other.isValid());
        // Every test gets the trade configuration as Торговля.mdb in that folder.
        tradePath =
            writeConfiguration(other.path(), QStringLiteral("Торговля.mdb"), tradeConfiguration());
    }

    // The window as a start with that file would show it.
    Shown startedWith(const QString& path) {
        // A fresh window with its own recorder, so its startup messages are checked apart from the
        // test's; the configuration pointer is cleared to allow comparison.
        ErrorRecorder started;
        TForm1 fresh(started, path);
        fresh.show();
        EXPECT_TRUE(started.messages.isEmpty()) << joined(started.messages).toStdString();
        Shown result = shown(fresh);
        result.configuration = nullptr;
        return result;
    }

    WorkingDirectory dir;
    QTemporaryDir other;
    QString tradePath;
    ErrorRecorder errors;
};

TEST_F(OpenConfigurationTest, AGoodFileAfterAFailedStartIsShownAsItsOwnStartShowsIt) {
    // No Baza.mdb exists in the working directory, so startup fails with four messages, which are
    // cleared so that only the open's messages are checked.
    TForm1 form(errors);
    form.show();
    ASSERT_EQ(errors.messages.size(), 4);
    errors.messages.clear();

    EXPECT_TRUE(form.openConfiguration(tradePath));
    EXPECT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();

    Shown now = shown(form);
    EXPECT_EQ(now.tree, (QStringList{"Торговля", "Общие", "Роли", "Администратор", "Кассир",
                                     "Документы", "Заказ"}));
    // After opening, node 1 (Общие) is selected and current, and the history holds one row whose
    // first field is 1.
    EXPECT_EQ(now.selected, 1);
    EXPECT_EQ(now.currentName, QStringLiteral("Общие"));
    ASSERT_EQ(now.history.size(), 1);
    EXPECT_TRUE(now.history.first().startsWith(QStringLiteral("1|")))
        << now.history.first().toStdString();
    EXPECT_TRUE(now.regions.join(QLatin1Char('\n')).contains(QStringLiteral("Роли")));
    EXPECT_EQ(now.visibleTabs, 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kelvane 1С: Предприятие 8.1"));

    // Compares the window as a whole with one started on the same file.
    now.configuration = nullptr;
    EXPECT_EQ(now, startedWith(tradePath));
}

TEST_F(OpenConfigurationTest, AnotherGoodFileStartsItsHistoryAndFindIndexAnew) {
    dir.writeBaza(smallConfiguration());
    TForm1 form(errors);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Builds history and a find index for the old configuration, so the test shows that neither
    // survives the open.
    showNum(form, 5);
    showNum(form, 6);
    ASSERT_TRUE(form.commands().back->isEnabled());
    QTest::keyClick(form.TreeView1, Qt::Key_F, Qt::ControlModifier);
    typeText(form.commands().findPopup().edit(), QStringLiteral("Товары"));
    ASSERT_EQ(form.commands().findPopup().results()->model()->rowCount(), 1);
    QTest::keyClick(form.commands().findPopup().edit(), Qt::Key_Escape);

    ASSERT_TRUE(form.openConfiguration(tradePath));
    ASSERT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
    Shown now = shown(form);
    now.configuration = nullptr;
    EXPECT_EQ(now, startedWith(tradePath));

    // The new configuration answers every event: a click, back, the find popup.
    showNum(form, 6);
    EXPECT_EQ(form.TabSheet2->Ed2->text(), QStringLiteral("Заказ"));
    EXPECT_EQ(form.configuration().history().MemNavig().recordCount(), 2);
    // Alt+Left goes back to the previous entry: Общие, node 1.
    QTest::keyClick(form.TreeView1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form.TabSheet2->Ed2->text(), QStringLiteral("Общие"));
    EXPECT_EQ(form.TreeView1->selectedAbsoluteIndex(), 1);
    QTest::keyClick(form.TreeView1, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = form.commands().findPopup().edit();
    edit->clear();
    typeText(edit, QStringLiteral("Товары"));
    // Товары exists only in the old configuration, so the rebuilt find index returns no rows;
    // Кассир is node 4 in the new one.
    EXPECT_EQ(form.commands().findPopup().results()->model()->rowCount(), 0);
    edit->clear();
    typeText(edit, QStringLiteral("Кассир"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.TreeView1->selectedAbsoluteIndex(), 4);
    EXPECT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
}

TEST_F(OpenConfigurationTest, TheTreeLooksAsTheNewFileAloneMakesIt) {
    // Changes the stored tree text of the first structura row so the starting tree looks
    // different, with another indent, a hint, no root decoration, no border, hidden and red.
    dir.writeBaza(smallConfiguration(), [](builder::Tables& t) {
        QString text = std::get<QString>(t.structura.rows.at(0).at(1));
        text.replace(QStringLiteral("  Indent = 19\r\n"),
                     QStringLiteral("  Indent = 30\r\n  Hint = 'Дерево'\r\n  ShowRoot = False\r\n"
                                    "  BorderStyle = bsNone\r\n  Visible = False\r\n"));
        text.replace(QStringLiteral("  Color = clCream\r\n"),
                     QStringLiteral("  Color = clRed\r\n"));
        t.structura.rows.at(0).at(1) = text;
    });
    TForm1 form(errors);
    form.show();
    ASSERT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
    const QString decorated = shown(form).treeLook;

    ASSERT_TRUE(form.openConfiguration(tradePath));
    Shown now = shown(form);
    // Opening the trade file must undo every one of those properties rather than keep them.
    EXPECT_NE(now.treeLook, decorated);
    now.configuration = nullptr;
    EXPECT_EQ(now, startedWith(tradePath));
}

// One bad file: a name for the test, how to make it, how many messages it yields and what the
// first one says.
struct BadFile {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<QString(const QString& folder)> make;
    int messages;
    // %1 stands for the full path and %2 for its folder; an empty text skips the check.
    const char* firstMessage; // %1 the full path, %2 its folder; empty: not checked
};

class BadFileTest : public OpenConfigurationTest, public ::testing::WithParamInterface<BadFile> {};

// Two visits after startup give a history of three rows that a failed open must leave alone.
TEST_P(BadFileTest, LeavesTheConfigurationShownAsItWas) {
    dir.writeBaza(smallConfiguration());
    TForm1 form(errors);
    form.show();
    showNum(form, 5);
    showNum(form, 2);
    ASSERT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
    const Shown before = shown(form);

    const QString path = GetParam().make(other.path());
    EXPECT_FALSE(form.openConfiguration(path));

    EXPECT_EQ(errors.messages.size(), GetParam().messages) << joined(errors.messages).toStdString();
    // The path placeholders are filled in before the first message is compared.
    if (*GetParam().firstMessage && !errors.messages.isEmpty()) {
        EXPECT_EQ(errors.messages.first(), QString::fromUtf8(GetParam().firstMessage)
                                               .replace(QStringLiteral("%1"), path)
                                               .replace(QStringLiteral("%2"), other.path()));
    }
    // The configuration pointer stays in this comparison, so it also proves the same
    // OpenedConfiguration object is kept.
    EXPECT_TRUE(shown(form) == before);

    // It goes on working as before.
    errors.messages.clear();
    showNum(form, 6);
    EXPECT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
    // Four rows: startup, nodes 5 and 2, and node 6 now, with node 6 being Склады of the small
    // configuration.
    EXPECT_EQ(form.configuration().history().MemNavig().recordCount(), 4);
    EXPECT_EQ(form.TabSheet2->Ed2->text(), QStringLiteral("Склады"));
}

// Writes raw bytes as Baza.mdb; a failed open or short write records a failure but still returns
// the path.
QString writeFile(const QString& folder, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(QStringLiteral("Baza.mdb"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    OpenConfiguration, BadFileTest,
    ::testing::Values(
        BadFile{"Missing", [](const QString& folder) { return QDir(folder).filePath("Нет.mdb"); },
                3, "Файл базы данных %1 не найден: в папке %2 нет файла Нет.mdb"},
        BadFile{"Folder",
                [](const QString& folder) {
                    // A folder named like the database file.
                    QDir(folder).mkdir(QStringLiteral("Baza.mdb"));
                    return QDir(folder).filePath(QStringLiteral("Baza.mdb"));
                },
                3, "%1 — папка, а не файл базы данных"},
        BadFile{"NotADatabase",
                [](const QString& folder) {
                    // Plain text, so the file is no database at all.
                    return writeFile(folder, QByteArray("это не база данных\n").repeated(200));
                },
                3, ""},
        BadFile{"EmptyStructura",
                [](const QString& folder) {
                    return writeConfiguration(folder, QStringLiteral("Baza.mdb"),
                                              tradeConfiguration(),
                                              [](builder::Tables& t) { t.structura.rows.clear(); });
                },
                1, "Invalid index"},
        BadFile{"UnreadableTreeText",
                [](const QString& folder) {
                    return writeConfiguration(folder, QStringLiteral("Baza.mdb"),
                                              tradeConfiguration(), [](builder::Tables& t) {
                                                  // A tree text the tokenizer cannot read as an
                                                  // object.
                                                  t.structura.rows.at(0).at(1) =
                                                      QStringLiteral("objekt TreeView1: T\nend");
                                              });
                },
                1, ""},
        BadFile{"TreeAndTableOutOfStep",
                [](const QString& folder) {
                    return writeConfiguration(
                        folder, QStringLiteral("Baza.mdb"), tradeConfiguration(),
                        [](builder::Tables& t) { t.konfigtree.rows.at(1).at(konfig::Num) = 40; });
                },
                1, "Invalid index"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenConfigurationTest, CtrlOAsksForAFileInTheFolderShownAndOpensIt) {
    dir.writeBaza(smallConfiguration());
    TForm1 form(errors);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QAction* n3 = form.menuBar()->findChild<QAction*>(QStringLiteral("N3"));
    ASSERT_NE(n3, nullptr);
    // The menu bar's N3 is the open command, bound to Ctrl+O.
    EXPECT_EQ(n3->text() + QLatin1Char(' ') + n3->shortcut().toString(),
              QStringLiteral("Открыть базу данных Ctrl+O"));

    QStringList asked;
    QString answer;
    // The chooser records the folder offered, made canonical, and returns answer; an empty answer
    // counts as cancelled.
    form.setFileChooser([&](QWidget* parent, const QString& folder) {
        EXPECT_EQ(parent, &form);
        asked << QFileInfo(folder).canonicalFilePath();
        return answer;
    });
    OpenedConfiguration* first = &form.configuration();
    QTest::keyClick(form.TreeView1, Qt::Key_O, Qt::ControlModifier);
    // A cancelled choice keeps the same configuration object.
    EXPECT_EQ(&form.configuration(), first); // cancelled

    answer = tradePath;
    QTest::keyClick(form.TreeView1, Qt::Key_O, Qt::ControlModifier);
    // The trade file opens on Общие with seven nodes.
    EXPECT_EQ(form.TabSheet2->Ed2->text(), QStringLiteral("Общие"));
    EXPECT_EQ(form.TreeView1->nodes().nodeCount(), 7);

    answer.clear();
    QTest::keyClick(form.TreeView1, Qt::Key_O, Qt::ControlModifier);
    // The first two choices are offered the working directory; once the trade file is open, the
    // third is offered its folder.
    EXPECT_EQ(asked, (QStringList{QFileInfo(dir.path()).canonicalFilePath(),
                                  QFileInfo(dir.path()).canonicalFilePath(),
                                  QFileInfo(other.path()).canonicalFilePath()}));
    EXPECT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
}

TEST_F(OpenConfigurationTest, AFileOpenedBeforeTheFirstShowIsNotStartedTwice) {
    dir.writeBaza(smallConfiguration());
    TForm1 form(errors);
    // Opened before the window is shown, the trade file must not be started again by show.
    ASSERT_TRUE(form.openConfiguration(tradePath));
    form.show();
    EXPECT_TRUE(errors.messages.isEmpty()) << joined(errors.messages).toStdString();
    // A second start would add another history row.
    EXPECT_EQ(form.configuration().history().MemNavig().recordCount(), 1);
    EXPECT_EQ(form.TreeView1->nodes().nodeCount(), 7);
}

TEST_F(OpenConfigurationTest, AMissingFileOnTheCommandLineIsNamedByItsFullPath) {
    const QString missing = QDir(other.path()).filePath(QStringLiteral("Нет.mdb"));
    // The path is given relative to the working directory, while the message must name it by its
    // absolute path.
    const CommandLine line =
        parseCommandLine({QStringLiteral("kelvane"), QDir(dir.path()).relativeFilePath(missing)});
    ASSERT_FALSE(line.exitCode);
    TForm1 form(errors, line.databasePath);
    form.show();
    // A missing file yields four messages and leaves the tree empty.
    ASSERT_EQ(errors.messages.size(), 4) << joined(errors.messages).toStdString();
    EXPECT_EQ(errors.messages.first(),
              QStringLiteral("Файл базы данных %1 не найден: в папке %2 нет файла Нет.mdb")
                  .arg(QFileInfo(missing).absoluteFilePath(), QFileInfo(missing).absolutePath()));
    EXPECT_EQ(form.TreeView1->nodes().nodeCount(), 0);
}

TEST(CommandLineTest, NamesTheFileToOpenOrWhatToPrint) {
    struct Case {
        QStringList arguments;
        QString path;
        std::optional<int> exitCode;
        const char* textHas;
    };
    // No argument falls back to Baza.mdb; "--" ends the options so a name starting with a dash is
    // a file; two files or an unknown option exit with 2; --help and --version exit with 0.
    const std::vector<Case> cases = {
        {{"kelvane"}, "Baza.mdb", {}, ""},
        {{"kelvane", "/дом/Торговля.mdb"}, "/дом/Торговля.mdb", {}, ""},
        {{"kelvane", "--", "-странное.mdb"}, "-странное.mdb", {}, ""},
        {{"kelvane", "a.mdb", "b.mdb"}, "", 2, "Укажите один файл."},
        {{"kelvane", "--нет"}, "", 2, "нет"},
        {{"kelvane", "--help"}, "", 0, "[файл]"},
        {{"kelvane", "--version"}, "", 0, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.databasePath, c.path) << name;
        EXPECT_EQ(line.exitCode, c.exitCode) << name;
        // An empty textHas is contained in any text, so those cases check only path and exit code.
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.textHas))) << name;
    }
}

} // namespace
