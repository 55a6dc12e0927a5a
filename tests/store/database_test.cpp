/*
 * Tests the store's Database on SQLite files written by the builder. DatabaseTest writes and opens
 * a fixture file before each test. The parameterised suites run the program's query texts, reject
 * bad files with their messages, and check that a damaged table keeps its own problem while the
 * other tables still load. Results are ResultSet objects read by row and column position. Query
 * objects hold one text with an :id1 parameter and must be opened again after that parameter
 * changes. The last tests check that reading leaves the folder's files unchanged and that many
 * distinct texts run inside a scan.
 */
#include "store/database.h"
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "store/query.h"
#include "tests/store/bazafixture.h"
#include "tools/builder/brokenvariants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace kelvane {
namespace {

using test::KonfigRow;
using test::ProsedurRow;

// Stored order differs from num order below Справочники so that "Order by num" shows.
const std::vector<KonfigRow> Rows = {
    {0, 0, "Конфигурация"},
    {1, 0, "Общие"},
    {2, 0, "Справочники", 0, std::nullopt},
    {3, 1, "Подсистемы"},
    {5, 2, "Номенклатура", 7, 12, "Спр", 3},
    {4, 2, "банки"},
    {6, 2, "Валюты"},
    {7, 2, "Clients"},
    {8, 2, "Ёлки"},
    {9, 2, "Елка"},
    {10, 2, "жильё"},
    {11, 2, std::nullopt},
    {12, 2, "1С"},
    {13, -1, "Отрицательный"},
};

// Stored with ids 3, 1, 2, 4. The three procedures under parent 5 come back as ПриЗаписи, Печать,
// Сумма only when ordered by id, and the one under parent 6 must be left out.
const std::vector<ProsedurRow> Procedures = {
    {3, 5, "Печать", "Процедура"},
    {1, 5, "ПриЗаписи", "Процедура"},
    {2, 6, "Чужая", "Функция"},
    {4, 5, "Сумма", "Функция"},
};

// Every test gets its own folder with a Baza.mdb built from Rows, Procedures and the tree text
// "tree text", already opened.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops the test before anything is written into a folder that could not be created.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Baza.mdb");
        test::writeSqliteBaza(path, Rows, "tree text", Procedures);
        database.open(path);
    }

    // Collects one column as texts for every row, in result order. A NULL reads as an empty text.
    QStringList column(const ResultSet& result, int position) const {
        QStringList values;
        for (int row = 0; row < result.rowCount(); ++row)
            values << result.text(row, position);
        return values;
    }

    QTemporaryDir dir;
    QString path;
    Database database;
};

// The query text, an optional value for :id1 (nullopt runs the text without a parameter), the
// column position compared and the expected texts in result order.
struct QueryCase {
    const char* sql;
    std::optional<std::int64_t> id1;
    int position;
    QStringList expected;
};

class QueryTextTest : public DatabaseTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTextTest, ReturnsRowsInExpectedOrder) {
    const QueryCase& c = GetParam();
    EXPECT_EQ(column(database.query(QString::fromUtf8(c.sql), c.id1), c.position), c.expected);
}

// Without Order by, rows come in stored order: parent 0 gives nums 0, 1, 2. With Order by num
// under parent 2, the stored order 5, 4, 6, … becomes 4 to 12.
INSTANTIATE_TEST_SUITE_P(
    ProgramQueries, QueryTextTest,
    ::testing::Values(
        QueryCase{"Select * from konfigtree Where id_parent=0;",
                  std::nullopt,
                  konfig::Num,
                  {"0", "1", "2"}},
        QueryCase{"Select * from konfigtree Where id_parent=1;",
                  std::nullopt,
                  konfig::Name,
                  {"Подсистемы"}},
        QueryCase{"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=0) and "
                  "(konfigtree.num<>0);",
                  std::nullopt,
                  konfig::Name,
                  {"Общие", "Справочники"}},
        QueryCase{"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=-1);",
                  std::nullopt,
                  konfig::Name,
                  {"Отрицательный"}},
        QueryCase{"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=2) Order by num;",
                  std::nullopt,
                  konfig::Num,
                  {"4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        QueryCase{"SELECT * FROM konfigtree WHERE konfigtree.num=:id1 order by name;",
                  2,
                  konfig::Name,
                  {"Справочники"}},
        QueryCase{
            "SELECT * FROM konfigtree WHERE konfigtree.id_parent=:id1 order by name;",
            2,
            konfig::Name,
            {"", "1С", "Clients", "банки", "Валюты", "Елка", "Ёлки", "жильё", "Номенклатура"}},
        QueryCase{"SELECT * FROM prosedur WHERE ( ((prosedur.id_parent)=5)) ORDER BY prosedur.id;",
                  std::nullopt,
                  3,
                  {"ПриЗаписи", "Печать", "Сумма"}}));

// Row num 2 has a NULL col1, which still reads as 0 with an Integer column kind. The fixture
// stores module text in every row, yet ModText reads empty.
TEST_F(DatabaseTest, SelectAllGivesEveryColumnWithNullsAsZeroOrEmpty) {
    const ResultSet all = database.query("SELECT * FROM konfigtree WHERE num=:id1;", 2);
    ASSERT_EQ(all.columnCount(), konfig::ColumnCount);
    ASSERT_EQ(all.rowCount(), 1);
    EXPECT_EQ(all.column(konfig::Col1).kind, ResultSet::Kind::Integer);
    EXPECT_EQ(all.integer(0, konfig::Col1), 0);
    EXPECT_EQ(all.text(0, konfig::ModText), "") << "memo content is not loaded";

    // Row num 11 has a NULL name, which reads as an empty text in a Text column.
    const ResultSet unnamed = database.query("SELECT * FROM konfigtree WHERE num=11;");
    EXPECT_EQ(unnamed.column(konfig::Name).kind, ResultSet::Kind::Text);
    EXPECT_EQ(unnamed.text(0, konfig::Name), "");

    // Row num 5 is the only one with every column set, so it shows each value arrives at its own
    // position.
    const ResultSet full = database.query("SELECT * FROM konfigtree WHERE num=5;");
    EXPECT_EQ(full.integer(0, konfig::ImageIndex), 7);
    EXPECT_EQ(full.text(0, konfig::Type), "Спр");
    EXPECT_EQ(full.integer(0, konfig::Col1), 12);
    EXPECT_EQ(full.integer(0, konfig::ImageIndexType), 3);
}

// Texts are kept as fetched and converted when read: each row reads its own text, whatever the
// lengths and scripts of its neighbours, and a text read as an integer is parsed then.
TEST_F(DatabaseTest, TextFieldsOfEveryRowReadAsTextAndAsInteger) {
    // Rows are ordered by num 4 to 12, so row r has num r + 4. Column 1 is the num padded with
    // blanks, such as " 4 "; column 2 is an empty text; column 3 is NULL; column 4 is "x" followed
    // by the num.
    const ResultSet result = database.query(
        "SELECT name, ' ' || num || ' ', '', NULL, 'x' || num FROM konfigtree WHERE id_parent=2 "
        "Order by num;");
    ASSERT_EQ(result.rowCount(), 9);
    EXPECT_EQ(column(result, 0), QStringList({"банки", "Номенклатура", "Валюты", "Clients", "Ёлки",
                                              "Елка", "жильё", "", "1С"}));
    for (int row = 0; row < result.rowCount(); ++row) {
        SCOPED_TRACE(row);
        for (int position = 1; position < 5; ++position)
            EXPECT_EQ(result.column(position).kind, ResultSet::Kind::Text);
        // " 4 " parses as 4, so blanks around the digits are accepted.
        EXPECT_EQ(result.integer(row, 1), row + 4) << "blanks around the digits";
        for (int empty : {2, 3}) {
            EXPECT_EQ(result.text(row, empty), "");
            // Both an empty text and a NULL read as integer 0.
            EXPECT_EQ(result.integer(row, empty), 0);
        }
        // QString::isNull tells the empty text from the NULL, although both compare equal to "".
        EXPECT_FALSE(result.text(row, 2).isNull()) << "an empty text";
        EXPECT_TRUE(result.text(row, 3).isNull()) << "a NULL";
        EXPECT_EQ(result.text(row, 4), QStringLiteral("x%1").arg(row + 4));
        // "x4" has no integer reading, so the conversion throws Error instead of returning 0.
        EXPECT_THROW(result.integer(row, 4), Error);
    }
    try {
        // Row 8 is num 12, named 1С, whose second letter is Cyrillic. The message quotes the whole
        // text.
        result.integer(8, 0);
        FAIL() << "1С read as an integer";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'1С' is not a valid integer value");
    }
    // There are only 9 rows, so row 9 is out of range and throws std::out_of_range, not Error.
    EXPECT_THROW(result.text(9, 0), std::out_of_range);
}

TEST_F(DatabaseTest, StructuraTextAndQueryObjects) {
    // structura holds one row: id 1, then the tree text at position 1.
    EXPECT_EQ(database.query("SELECT * FROM structura").text(0, 1), "tree text");

    Query query("ADOQuery5", database,
                "SELECT * FROM konfigtree WHERE konfigtree.num=:id1 order by name;");
    // With :id1 = 1 the text finds the row num 1, Общие.
    query.reopenWithParam(1);
    EXPECT_EQ(query.fieldAsText(konfig::Name), "Общие");
    // Changing the parameter closes the query. recordCount throws until open() runs the text again
    // with :id1 = 3, giving Подсистемы.
    query.setParam(3);
    EXPECT_FALSE(query.isOpen());
    EXPECT_THROW(query.recordCount(), Error);
    query.open();
    EXPECT_EQ(query.fieldAsText(konfig::Name), "Подсистемы");
    // reopen replaces the text itself. Parent 0 has three rows.
    query.reopen("Select * from konfigtree Where id_parent=0;");
    EXPECT_EQ(query.recordCount(), 3);
}

TEST_F(DatabaseTest, BadQueryAndClosedConnectionFail) {
    // An unknown table fails the query with Error and leaves the connection open.
    EXPECT_THROW(database.query("SELECT * FROM nothing"), Error);
    database.close();
    try {
        database.query("SELECT * FROM konfigtree");
        FAIL() << "a closed connection ran a query";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("не открыто"));
    }
    KonfigTable table;
    // A KonfigTable cannot open on a closed database either.
    EXPECT_THROW(table.open(database), Error);
}

struct FileCase {
    QByteArray content; // empty: no file at all
    const char* expectedPart;
};

class FileFormatTest : public ::testing::TestWithParam<FileCase> {};

// A 4096-byte page of zeros, with the 15-character signature at offset 4 and the version byte at
// offset 0x14 (20).
QByteArray jetHeader(const char* magic, char version) {
    QByteArray page(4096, '\0');
    page.replace(4, 15, magic);
    page[0x14] = version;
    return page;
}

TEST_P(FileFormatTest, RejectsWithClearMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Baza.mdb");
    // A null array writes no file. The second case's QByteArray("") is empty but not null, so it
    // writes a zero-length file and gets a different message.
    if (!GetParam().content.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    Database database;
    try {
        database.open(path);
        FAIL() << "opened a bad file";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().expectedPart)))
            << error.message().toStdString();
    }
    // A failed open leaves the database closed.
    EXPECT_FALSE(database.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileFormatTest,
    ::testing::Values(FileCase{QByteArray(), "не найден"},
                      FileCase{QByteArray(""), "не является базой данных Jet 4.0 или SQLite"},
                      FileCase{"plain text, not a database", "не является базой данных"},
                      FileCase{jetHeader("Standard Jet DB", 0), "Jet 3"},
                      FileCase{jetHeader("Standard ACE DB", 2), "неподдерживаемой версии"}));

struct ProblemCase {
    // Changes the builder's table definitions before they are written. The other two fields are
    // the damaged table and the exact problem message expected for it.
    std::function<void(std::vector<jet::TableDefinition>& tables)> damage;
    const char* table;
    const char* problem;
};

class TableProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(TableProblemTest, KeepsTheProblemAndLoadsTheRest) {
    const ProblemCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("Baza.mdb");
    std::vector<jet::TableDefinition> tables = builder::emptyTables().all();
    c.damage(tables);
    // Opening still succeeds with a damaged table: the problem is kept for that table and reported
    // by every query that reads it.
    builder::writeTables(path, tables, builder::Format::Sqlite);
    Database database;
    database.open(path);
    ASSERT_TRUE(database.isOpen());
    const QString table = QString::fromUtf8(c.table);
    const QString problem = QString::fromUtf8(c.problem);
    EXPECT_EQ(database.tableProblem(table), problem);
    try {
        database.query(QStringLiteral("SELECT * FROM %1").arg(table));
        FAIL() << "a query over a failed table ran";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), problem);
    }
    // The undamaged tables report an empty problem.
    for (const char* other : {"konfigtree", "structura", "prosedur"})
        if (table != QLatin1String(other)) {
            EXPECT_EQ(database.tableProblem(QString::fromUtf8(other)), "") << other;
        }
    // konfigtree is the table KonfigTable needs, so its damage also fails KonfigTable::open.
    if (table == QLatin1String("konfigtree")) {
        KonfigTable konfig;
        EXPECT_THROW(konfig.open(database), Error);
    }
}

namespace broken = builder::broken;

INSTANTIATE_TEST_SUITE_P(
    Problems, TableProblemTest,
    ::testing::Values(
        ProblemCase{[](auto& tables) { broken::dropTable(tables, "konfigtree"); }, "konfigtree",
                    "Таблица konfigtree не найдена в базе данных"},
        ProblemCase{[](auto& tables) {
                        // Name is column 3, so this drops positions ColumnCount - 1 down to 4. The
                        // expected message names position 4, imageindex, the first of the dropped
                        // columns.
                        for (int position = konfig::ColumnCount - 1; position > konfig::Name;
                             --position)
                            broken::dropColumn(tables, "konfigtree",
                                               konfig::Columns[position].name);
                    },
                    "konfigtree", "В таблице konfigtree нет столбца imageindex (номер 4)"},
        ProblemCase{[](auto& tables) {
                        // name must be text, so an integer name column is a problem.
                        broken::retypeColumn(tables, "konfigtree", "name", jet::ColumnType::Long);
                    },
                    "konfigtree", "Столбец konfigtree.name (номер 3) должен быть текстовым"},
        ProblemCase{[](auto& tables) {
                        // num must be an integer, so a text num column is a problem.
                        broken::retypeColumn(tables, "konfigtree", "num", jet::ColumnType::Text);
                    },
                    "konfigtree", "Столбец konfigtree.num (номер 1) должен быть целочисленным"},
        ProblemCase{[](auto& tables) { broken::dropColumn(tables, "structura", "id"); },
                    "structura", "В таблице structura нет столбца с текстом дерева (номер 1)"},
        ProblemCase{[](auto& tables) { broken::dropColumn(tables, "prosedur", "id_parent"); },
                    "prosedur", "В таблице prosedur нет столбца id_parent"}));

// A failed table fails exactly the queries that read it, however they read it; a text that only
// mentions its name runs.
TEST(TableProblem, FailsTheQueriesThatReadTheTable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Baza.mdb");
    std::vector<jet::TableDefinition> tables =
        test::bazaTables({{0, 0, "prosedur"}}, "tree text", {}).all();
    broken::dropColumn(tables, "prosedur", "id_parent");
    builder::writeTables(path, tables, builder::Format::Sqlite);
    Database database;
    database.open(path);
    const QString problem = database.tableProblem("prosedur");
    ASSERT_FALSE(problem.isEmpty());

    // A direct read, a subquery spelling the name with a capital letter, and a join: each reads
    // prosedur and must fail with its problem.
    const char* reading[] = {
        "SELECT count(*) FROM prosedur",
        "SELECT * FROM konfigtree WHERE id IN (SELECT id_parent FROM Prosedur)",
        "SELECT konfigtree.name FROM konfigtree, prosedur WHERE prosedur.id = konfigtree.id",
    };
    for (const char* sql : reading) {
        SCOPED_TRACE(sql);
        try {
            database.query(QString::fromUtf8(sql));
            // ADD_FAILURE instead of FAIL, so the loop goes on to the next text.
            ADD_FAILURE() << "a query over the failed table ran";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), problem);
        }
    }

    // The name appears only in a string literal and in an SQL comment, so the query runs and finds
    // the single row.
    const ResultSet named =
        database.query("SELECT * FROM konfigtree WHERE name = 'prosedur' -- not from prosedur");
    EXPECT_EQ(named.rowCount(), 1);
}

// Everything that the file system shows about a folder: names, sizes, times and bytes.
QStringList snapshot(const QString& folder) {
    QStringList state;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        // EXPECT instead of ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        state << info.fileName() + QLatin1Char(' ') +
                     QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                     QString::fromLatin1(file.readAll().toHex());
    }
    return state;
}

TEST_F(DatabaseTest, LeavesTheFileUntouched) {
    // The fixture's connection is closed first, so the snapshot is taken with no connection open.
    database.close();
    const QStringList before = snapshot(dir.path());
    {
        // The inner scope destroys the reader before the second snapshot, so anything it leaves
        // behind on closing is also compared.
        Database reopened;
        reopened.open(path);
        KonfigTable table;
        table.open(reopened);
        table.locateInteger("num", 5);
        reopened.query("SELECT * FROM prosedur");
    }
    EXPECT_EQ(snapshot(dir.path()), before);
}

// Texts that name an id differ per record: more of them than the statement cache keeps still give
// their rows, also inside a scan, whose own statement the cache must not drop while it runs.
TEST_F(DatabaseTest, ManyQueryTextsInsideARunningScan) {
    // The same text read in full beforehand gives the ids the scan must visit, in the same order.
    const ResultSet ids = database.query("SELECT id FROM konfigtree ORDER BY id");
    int visited = 0;
    int text = 0;
    database.scan("SELECT id FROM konfigtree ORDER BY id", std::nullopt, [&](const RowView& row) {
        EXPECT_EQ(row.integer(0), ids.integer(visited, 0));
        ++visited;
        // text keeps counting across rows, so every query text differs. With the 14 fixture rows
        // that is 2100 texts; the check below that text passes 300 needs at least three rows.
        for (int i = 0; i < 150; ++i, ++text) {
            const ResultSet result = database.query(
                QStringLiteral("SELECT %1 AS v, count(*) FROM konfigtree").arg(text));
            EXPECT_EQ(result.integer(0, 0), text);
            EXPECT_EQ(result.integer(0, 1), ids.rowCount());
        }
        // Returning true keeps the scan going, so visited must reach every id.
        return true;
    });
    EXPECT_EQ(visited, ids.rowCount());
    EXPECT_GT(text, 300);
}

} // namespace
} // namespace kelvane
