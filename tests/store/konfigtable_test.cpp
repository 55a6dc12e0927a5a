/*
 * Tests the KonfigTable cursor over a small tree table: opening, moving with first and next, and
 * locate by column value under the case and prefix options. The fixture writes nine rows to a
 * fresh database file and registers a callback that counts notifications. It then opens the table,
 * so each test starts on the first row with one notification counted. Ids start at 10, so
 * assertions on ids tell rows apart from their nums.
 */
#include "store/database.h"
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "tests/store/bazafixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Ids start at 10, so that they differ from the nums.
const std::vector<test::KonfigRow> Rows = [] {
    // Each row gives num, parent and name. Num 2 appears twice, "банки" repeats "Банки" in lower
    // case, "Вал" is a prefix of "Валюты", and row 7 has a NULL name.
    std::vector<test::KonfigRow> rows = {
        {0, 0, "Конфигурация"}, {1, 0, "Общие"},      {2, 0, "Справочники"},
        {3, 2, "Банки"},        {4, 2, "банки"},      {5, 2, "Валюты"},
        {6, 2, "Вал"},          {7, 2, std::nullopt}, {2, 2, "Дубль номера"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].id = 10 + static_cast<int>(i);
    return rows;
}();

class KonfigTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Baza.mdb");
        test::writeSqliteBaza(path, Rows, "tree", {});
        database.open(path);
        // The callback is set before open, so the open itself counts as the first notification.
        table.setOnDataChange([this] { ++notifications; });
        table.open(database);
    }

    QTemporaryDir dir;
    Database database;
    KonfigTable table;
    int notifications = 0;
};

TEST_F(KonfigTableTest, OpenStandsOnFirstRowInTableOrderAndNotifiesOnce) {
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(table.recordCount(), static_cast<int>(Rows.size()));
    EXPECT_EQ(table.fieldAsInteger(konfig::Id), 10);
    table.next();
    EXPECT_EQ(table.fieldAsInteger(konfig::Num), 1);
}

TEST_F(KonfigTableTest, FirstAndNextNotifyUntilTheEndFlagIsSet) {
    table.first();
    EXPECT_EQ(notifications, 2);
    for (std::size_t i = 1; i < Rows.size(); ++i)
        table.next();
    EXPECT_EQ(notifications, 1 + static_cast<int>(Rows.size()));
    EXPECT_FALSE(table.eof());
    table.next(); // no next row: the end flag is set, the notification still runs
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldAsInteger(konfig::Id), 18);
    const int atEnd = notifications;
    // Open, first, eight nexts and the next that hit the end give 1 + 1 + 8 + 1 = 11, which is 2 +
    // 9 rows.
    EXPECT_EQ(atEnd, 2 + static_cast<int>(Rows.size()));
    // Once the end flag is set, a further next neither moves nor notifies; the row stays at id 18.
    table.next();
    EXPECT_EQ(notifications, atEnd);
}

struct LocateCase {
    const char* column;
    const char* value;
    KonfigTable::LocateOptions options;
    int expectedId; // -1: not found
};

class LocateTest : public KonfigTableTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateTest, FindsTheFirstMatchingRowInTableOrder) {
    const LocateCase& c = GetParam();
    table.next();
    table.next(); // current: id 12
    const int before = notifications;
    const bool found = table.locate(c.column, QString::fromUtf8(c.value), c.options);
    EXPECT_EQ(found, c.expectedId >= 0);
    EXPECT_EQ(table.fieldAsInteger(konfig::Id), found ? c.expectedId : 12);
    // A successful locate notifies once, even when it lands on the current row; a failed one
    // leaves the row and the count unchanged.
    EXPECT_EQ(notifications, before + (found ? 1 : 0));
}

// The first flag makes matching case-insensitive and the second allows a prefix match; e.g.
// "Справ" fails with CaseOnly, while "Вал" with PrefixExactCase finds "Валюты" at id 15.
constexpr KonfigTable::LocateOptions Both{true, true};
constexpr KonfigTable::LocateOptions CaseOnly{true, false};
constexpr KonfigTable::LocateOptions Exact{false, false};
constexpr KonfigTable::LocateOptions PrefixExactCase{false, true};

// Column names match in any case ("NUM"). A non-number or empty value for an integer column finds
// nothing. An empty name finds the NULL name at id 17, and id 1 is absent because ids start at 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, LocateTest,
    ::testing::Values(
        LocateCase{"num", "-1", Both, -1}, LocateCase{"num", "5", Both, 15},
        LocateCase{"NUM", "2", Both, 12}, // the current row again, first of two
        LocateCase{"id", "14", Both, 14}, LocateCase{"id", "1", Both, -1},
        LocateCase{"num", "abc", Both, -1}, LocateCase{"id", "", Both, -1},
        LocateCase{"name", "СПРАВОЧНИКИ", CaseOnly, 12}, LocateCase{"name", "банки", CaseOnly, 13},
        LocateCase{"name", "банки", Exact, 14}, LocateCase{"name", "Справ", CaseOnly, -1},
        LocateCase{"name", "вал", Both, 15}, LocateCase{"name", "Вал", CaseOnly, 16},
        LocateCase{"name", "Вал", PrefixExactCase, 15},
        LocateCase{"name", "вал", PrefixExactCase, -1}, LocateCase{"name", "", CaseOnly, 17},
        LocateCase{"name", "Нет такого", Both, -1}));

TEST_F(KonfigTableTest, LocateIntegerAndUnknownColumn) {
    EXPECT_TRUE(table.locateInteger("id", 18));
    EXPECT_EQ(table.fieldAsInteger(konfig::Num), 2);
    EXPECT_FALSE(table.locateInteger("num", 99));
    // An unknown column throws Error, and so does locateInteger after close.
    EXPECT_THROW(table.locate("type", "x", Both), Error);
    table.close();
    EXPECT_THROW(table.locateInteger("num", 0), Error);
}

} // namespace
} // namespace kelvane
