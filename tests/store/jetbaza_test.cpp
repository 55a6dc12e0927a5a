/*
 * Writes a Jet-format baza through the builder with integers at the limits of their types, NULL
 * values, a byte column and a tree text of over 30000 characters. It checks that Database reads
 * all of these back unchanged and finds rows through KonfigTable. It also checks that reading
 * leaves the Jet file and its folder exactly as they were.
 */
#include "store/database.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "tests/store/bazafixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

// The limits of a 32-bit Jet long. col1 below uses 32767 and -32768, the 16-bit limits.
constexpr int LongMin = std::numeric_limits<std::int32_t>::min();
constexpr int LongMax = std::numeric_limits<std::int32_t>::max();

// QString::size counts UTF-16 units, and the emoji takes two. The loop stops at the first length
// of at least 30000.
QString longTreeText() {
    QString text;
    while (text.size() < 30000)
        text += QString::fromUtf8("Узел дерева 😀 node ");
    return text;
}

class JetBazaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Baza.mdb");
        const QString type = QStringLiteral("Спр");
        builder::Tables tables = test::bazaTables(
            {
                {0, 0, QStringLiteral("Конфигурация"), LongMax, 32767, type, 255},
                {1, 0, QStringLiteral("Общие"), LongMin, -32768, type, 0},
                {2, 0, QStringLiteral("Справочники"), 3, std::nullopt, type, 1},
                {LongMin, -1, std::nullopt, 0, 5, type, 0, LongMax},
            },
            longTreeText(), {{1, 3, QStringLiteral("ПриЗаписи"), QStringLiteral("Процедура")}});
        // A byte column, to read one at its upper limit.
        tables.konfigtree.columns[konfig::ImageIndexType].type = jet::ColumnType::Byte;
        // The same tables as the SQLite fixture, with one column retyped, written in Jet format.
        builder::writeTables(path, tables.all(), builder::Format::Jet);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(JetBazaTest, LoadsIntegersAtTheirLimitsTextsAndTheWholeTreeText) {
    Database database;
    database.open(path);
    for (const char* table : {"konfigtree", "structura", "prosedur"})
        EXPECT_EQ(database.tableProblem(table), "") << table;

    const ResultSet all = database.query("SELECT * FROM konfigtree");
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(all.integer(0, konfig::ImageIndex), LongMax);
    EXPECT_EQ(all.integer(1, konfig::ImageIndex), LongMin);
    EXPECT_EQ(all.integer(0, konfig::Col1), 32767);
    EXPECT_EQ(all.integer(1, konfig::Col1), -32768);
    // A NULL col1 reads as 0, as in the SQLite file.
    EXPECT_EQ(all.integer(2, konfig::Col1), 0);
    // 255 is the largest value of the byte column.
    EXPECT_EQ(all.integer(0, konfig::ImageIndexType), 255);
    EXPECT_EQ(all.integer(3, konfig::Id), LongMax);
    EXPECT_EQ(all.integer(3, konfig::Num), LongMin);
    EXPECT_EQ(all.text(3, konfig::Name), "");
    EXPECT_EQ(all.text(2, konfig::Type), "Спр");
    EXPECT_EQ(all.text(0, konfig::ModText), "") << "memo content is not loaded";

    // The whole long tree text, emoji included, comes back equal to what was written.
    EXPECT_EQ(database.query("SELECT * FROM structura").text(0, 1), longTreeText());
    EXPECT_EQ(database
                  .query("SELECT * FROM prosedur WHERE ( ((prosedur.id_parent)=3)) ORDER BY "
                         "prosedur.id;")
                  .text(0, 5),
              "Процедура");

    KonfigTable table;
    table.open(database);
    // The upper-case text finds Справочники, the row with num 2.
    EXPECT_TRUE(table.locate("name", "СПРАВОЧНИКИ", {true, false}));
    EXPECT_EQ(table.fieldAsInteger(konfig::Num), 2);
}

TEST_F(JetBazaTest, LeavesTheFileUntouchedAndCreatesNoLockFile) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        Database database;
        database.open(path);
        // The Database is destroyed at the end of this scope, before the file is read again.
        database.query("SELECT * FROM konfigtree order by name;");
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    // Hidden is included, so any file the reader created next to the database would appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Baza.mdb"});
}

} // namespace
} // namespace kelvane
