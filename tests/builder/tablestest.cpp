/*
 * Checks the tables that buildTables makes in memory from the parsed sample description: the
 * konfigtree column layout against konfig::Columns, the row order and parent links, the prosedur
 * rows, and the single structura row. The integer and text helpers unwrap a Value with std::get.
 * If a cell holds the other kind, std::get throws std::bad_variant_access and the test fails.
 */
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "tests/builder/sample.h"
#include "tools/builder/configuration.h"

#include <gtest/gtest.h>
#include <map>

using namespace kelvane;
using namespace kelvane::builder;

namespace {

std::int64_t integer(const jet::Value& value) {
    return std::get<std::int64_t>(value);
}
QString text(const jet::Value& value) {
    return std::get<QString>(value);
}

} // namespace

// Each built column must carry the name and storage of the same position in konfig::Columns,
// storage mapped through the types table. Text columns are 255 long, except the Type column at 5.
TEST(Tables, KonfigtreeHasTheTwentyEightColumnsInOrder) {
    const Tables tables = buildTables(parseDescription(test::sampleDescription()));
    const std::map<konfig::Storage, jet::ColumnType> types = {
        {konfig::Storage::AutoNumber, jet::ColumnType::AutoNumber},
        {konfig::Storage::Long, jet::ColumnType::Long},
        {konfig::Storage::Integer, jet::ColumnType::Integer},
        {konfig::Storage::Text, jet::ColumnType::Text},
        {konfig::Storage::Memo, jet::ColumnType::Memo},
        {konfig::Storage::Ole, jet::ColumnType::Ole},
    };
    const auto& columns = tables.konfigtree.columns;
    ASSERT_EQ(columns.size(), 28u);
    ASSERT_EQ(konfig::ColumnCount, 28);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const konfig::Column& layout = konfig::Columns[i];
        EXPECT_EQ(columns[i].name, QString::fromLatin1(layout.name)) << i;
        EXPECT_EQ(columns[i].type, types.at(layout.storage)) << i;
        if (columns[i].type == jet::ColumnType::Text) {
            EXPECT_EQ(columns[i].textLength, i == konfig::Type ? 5 : 255) << i;
        }
    }
    EXPECT_EQ(columns[konfig::Id].type, jet::ColumnType::AutoNumber);
    EXPECT_EQ(columns[konfig::Col1].type, jet::ColumnType::Integer);
    EXPECT_EQ(columns[konfig::ImageIndexType].type, jet::ColumnType::Integer);
    for (const auto& row : tables.konfigtree.rows)
        EXPECT_EQ(row.size(), columns.size());
}

// Rows follow a pre-order walk of the tree. id counts from 1 and num from 0, and id_parent holds
// the parent's num, 0 at the top. For example, Товары at num 4 has parent 3, Справочники, and Цена
// at num 6 has parent 5, Реквизиты.
TEST(Tables, RowsArePreOrderWithParentNums) {
    const Tables tables = buildTables(parseDescription(test::sampleDescription()));
    struct Expected {
        const char* name;
        std::int64_t parent;
        std::int64_t col1;
    };
    const Expected expected[] = {{"Конф", 0, 2},        {"Общие", 0, 1},  {"Роли", 1, 0},
                                 {"Справочники", 0, 7}, {"Товары", 3, 1}, {"Реквизиты", 4, 1},
                                 {"Цена", 5, 0}};
    const auto& rows = tables.konfigtree.rows;
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(integer(rows[i][konfig::Id]), static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(integer(rows[i][konfig::Num]), static_cast<std::int64_t>(i));
        EXPECT_EQ(integer(rows[i][konfig::IdParent]), expected[i].parent) << i;
        EXPECT_EQ(text(rows[i][konfig::Name]), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(integer(rows[i][konfig::Col1]), expected[i].col1) << i;
    }
    EXPECT_EQ(text(rows[6][konfig::Type]), QStringLiteral("Ч"));
    EXPECT_EQ(integer(rows[6][konfig::ImageIndexType]), 2);
    EXPECT_EQ(integer(rows[4][14]), 1) << "colrecv counts the members of Реквизиты";
}

// Both sample procedures belong to Товары, whose num is 4 and id is 5. Each id_parent is 4,
// showing that it stores the num and not the id.
TEST(Tables, ProceduresPointAtTheNumOfTheirObject) {
    const Tables tables = buildTables(parseDescription(test::sampleDescription()));
    const auto& rows = tables.prosedur.rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(tables.prosedur.columns[1].name, QStringLiteral("id_parent"));
    EXPECT_EQ(tables.prosedur.columns[3].name, QStringLiteral("name"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(integer(rows[i][0]), static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(integer(rows[i][1]), 4);
    }
    EXPECT_EQ(text(rows[0][3]), QStringLiteral("ПередЗаписью"));
    EXPECT_EQ(text(rows[0][5]), QStringLiteral("Процедура"));
    EXPECT_EQ(text(rows[1][5]), QStringLiteral("Функция"));
}

// The tree text is checked only at its start and end and for its Items.Data block, not in full.
TEST(Tables, StructuraHoldsOneRowWithTheTreeText) {
    const Tables tables = buildTables(parseDescription(test::sampleDescription()));
    ASSERT_EQ(tables.structura.rows.size(), 1u);
    const QString tree = text(tables.structura.rows[0][1]);
    EXPECT_TRUE(tree.startsWith(QStringLiteral("object TreeView1: TTreeView")));
    EXPECT_TRUE(tree.contains(QStringLiteral("Items.Data = {")));
    EXPECT_TRUE(tree.trimmed().endsWith(QStringLiteral("end")));
}

// Forty thousand children under the root must make buildTables throw Error rather than store a
// count that does not fit.
TEST(Tables, CountBeyondSixteenBitsIsRejected) {
    Configuration configuration;
    configuration.root.name = QStringLiteral("Конф");
    configuration.root.children.resize(40000, test::node(QStringLiteral("Х")));
    EXPECT_THROW(buildTables(configuration), Error);
}
