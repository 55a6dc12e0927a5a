/*
 * Tests the block-reading cursor behind KonfigTable, and the folded name keys used to match names.
 * The fixture writes 300 rows to a numbered database file and opens the table, so the cursor must
 * page through more than one block; open can be called again with new rows. The tests cover fields
 * after each move, first-match order for duplicate keys, notification counts, blocks from
 * rowsFrom, reopening, a closed connection and a long text read as UTF-8 pieces. The last two
 * check that foldedNameKey gives the same key for UTF-8 bytes as for a QString.
 */
#include "store/database.h"
#include "store/error.h"
#include "store/foldedname.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "store/tablecursor.h"
#include "tests/store/bazafixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

// 300 rows, more than one block: ids from 1000 on, with the duplicates placed far apart.
std::vector<test::KonfigRow> manyRows() {
    std::vector<test::KonfigRow> rows;
    for (int num = 0; num < 300; ++num)
        rows.push_back({num, num < 2 ? 0 : 1, QStringLiteral("Узел%1").arg(num)});
    for (int num = 0; num < 300; ++num)
        rows[static_cast<std::size_t>(num)].id = 1000 + num;
    // Three names that are equal under case folding sit ten rows apart, the middle one in another
    // case; row 280 gets a NULL name.
    rows[250].name = QStringLiteral("Повтор");
    rows[260].name = QStringLiteral("ПОВТОР");
    rows[270].name = QStringLiteral("Повтор");
    rows[280].name = std::nullopt;
    rows[290].id = 1100; // the id of row 100 again
    rows[299].num = 150; // the num of row 150 again
    return rows;
}

class TableCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        open(manyRows(), QStringLiteral("дерево"));
    }

    void open(const std::vector<test::KonfigRow>& rows, const QString& tree) {
        // Each open writes a new numbered file, so a reopen never writes over the file already
        // opened.
        const QString path = dir.filePath(QStringLiteral("Baza%1.mdb").arg(++files));
        test::writeSqliteBaza(path, rows, tree, {});
        database.open(path);
        // The callback is set again on every open, and each open counts one notification.
        table.setOnDataChange([this] { ++notifications; });
        table.open(database);
    }

    QString name() const { return table.fieldAsText(konfig::Name); }

    QTemporaryDir dir;
    int files = 0;
    Database database;
    KonfigTable table;
    int notifications = 0;
};

TEST_F(TableCursorTest, FieldsFollowTheCurrentRowThroughEveryMove) {
    EXPECT_EQ(table.recordCount(), 300);
    EXPECT_EQ(name(), QStringLiteral("Узел0"));
    table.next();
    EXPECT_EQ(table.fieldAsInteger(konfig::Id), 1001);
    ASSERT_TRUE(table.locateInteger(QStringLiteral("num"), 200));
    EXPECT_EQ(name(), QStringLiteral("Узел200"));
    EXPECT_EQ(table.fieldAsInteger(konfig::IdParent), 1);
    ASSERT_TRUE(table.locate(QStringLiteral("id"), QStringLiteral("1005"), {true, true}));
    EXPECT_EQ(table.fieldAsInteger(konfig::Num), 5);
    table.first();
    EXPECT_EQ(name(), QStringLiteral("Узел0"));
    // Columns that are not loaded read as NULL: 0 and the empty text.
    EXPECT_EQ(table.fieldAsInteger(konfig::ImageIndexType), 0);
    EXPECT_EQ(table.fieldAsText(konfig::ModText), QString());
    // ColumnCount equals the number of columns, so as an index it is out of range and throws
    // Error.
    EXPECT_THROW(table.fieldAsText(konfig::ColumnCount), Error);
}

TEST_F(TableCursorTest, DuplicateKeysFindTheFirstRowInTableOrder) {
    ASSERT_TRUE(table.locateInteger(QStringLiteral("id"), 1100));
    // Id 1100 also appears at row 290, but the first row in table order wins; the same holds for
    // num 150 at row 299.
    EXPECT_EQ(table.currentRow(), 100);
    ASSERT_TRUE(table.locateInteger(QStringLiteral("num"), 150));
    EXPECT_EQ(table.currentRow(), 150);
    // The case-insensitive search finds row 250 before rows 260 and 270.
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QStringLiteral("повтор"), {true, false}));
    EXPECT_EQ(table.currentRow(), 250);
    // Case-sensitive: the first row of the fold does not match, a later one does.
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QStringLiteral("ПОВТОР"), {false, false}));
    EXPECT_EQ(table.currentRow(), 260);
    // No row has this exact casing, so locate fails and the cursor stays at 260.
    EXPECT_FALSE(table.locate(QStringLiteral("name"), QStringLiteral("повтоР"), {false, false}));
    EXPECT_EQ(table.currentRow(), 260);
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QString(), {true, false})); // a NULL name
    EXPECT_EQ(table.currentRow(), 280);
    // With a prefix match, rows 290 to 299 would also match, but row 29 comes first.
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QStringLiteral("узел29"), {true, true}));
    EXPECT_EQ(table.currentRow(), 29);
}

TEST_F(TableCursorTest, NotificationsRunForEverySuccessfulMoveOnly) {
    EXPECT_EQ(notifications, 1); // open
    table.locate(QStringLiteral("name"), QStringLiteral("Узел7"), {true, false});
    // Locating the row the cursor already stands on still notifies again.
    table.locate(QStringLiteral("name"), QStringLiteral("Узел7"), {true, false});
    EXPECT_EQ(notifications, 3);
    table.locate(QStringLiteral("name"), QStringLiteral("Нет"), {true, false});
    // None of these three calls matches (no such name, no id 5, "x" is not a number), so no
    // notification runs and the row stays at 7.
    table.locateInteger(QStringLiteral("id"), 5);
    table.locate(QStringLiteral("num"), QStringLiteral("x"), {true, true});
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(table.currentRow(), 7);
}

TEST_F(TableCursorTest, BlocksOfRowsInTableOrder) {
    const ResultSet first = table.rowsFrom(0);
    ASSERT_EQ(first.rowCount(), TableCursor::BlockRows);
    EXPECT_EQ(first.columnCount(), konfig::ColumnCount);
    EXPECT_EQ(first.integer(127, konfig::Num), 127);
    const ResultSet last = table.rowsFrom(250);
    // From row 250 only 50 rows remain, fewer than a block; its row 49 is table row 299, whose num
    // was set to 150.
    ASSERT_EQ(last.rowCount(), 50);
    EXPECT_EQ(last.text(0, konfig::Name), QStringLiteral("Повтор"));
    EXPECT_EQ(last.integer(49, konfig::Num), 150);
    // Starting at the row count gives an empty block.
    EXPECT_EQ(table.rowsFrom(300).rowCount(), 0);
}

TEST_F(TableCursorTest, ReopeningReadsTheNewTable) {
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QStringLiteral("узел9"), {true, false}));
    // After reopening on a file with two rows, only those rows are searched, so the old name
    // "Повтор" is no longer found.
    open({{0, 0, QStringLiteral("Корень")}, {1, 0, QStringLiteral("Узел9")}},
         QStringLiteral("другое"));
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(name(), QStringLiteral("Корень"));
    ASSERT_TRUE(table.locate(QStringLiteral("name"), QStringLiteral("узел9"), {true, false}));
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_FALSE(table.locate(QStringLiteral("name"), QStringLiteral("Повтор"), {true, false}));
}

TEST_F(TableCursorTest, AClosedConnectionIsAnErrorNotACrash) {
    // Once the database under an open table is closed, each later read, locate and reopen throws
    // Error, and the table reports itself closed.
    database.close();
    EXPECT_THROW(name(), Error);
    EXPECT_THROW(table.locateInteger(QStringLiteral("num"), 3), Error);
    EXPECT_THROW(table.locate(QStringLiteral("name"), QStringLiteral("Узел3"), {true, false}),
                 Error);
    EXPECT_THROW(table.open(database), Error);
    EXPECT_FALSE(table.isOpen());
}

TEST_F(TableCursorTest, LongTextsAreReadAsUtf8) {
    // A text of 1,400,000 characters, long enough that readUtf8 returns it in more than one piece.
    const QString tree = QStringLiteral("дерево ").repeated(200000);
    open(manyRows(), tree);
    TableCursor tbstructura(QStringLiteral("tbstructura"), QStringLiteral("structura"));
    tbstructura.open(database);
    ASSERT_EQ(tbstructura.recordCount(), 1);
    const std::unique_ptr<Utf8Pieces> pieces = tbstructura.readUtf8(1);
    // size reports the total UTF-8 byte count before any piece is read.
    EXPECT_EQ(pieces->size(), static_cast<std::size_t>(tree.toUtf8().size()));
    QByteArray read;
    int count = 0;
    // next returns pieces until an empty view marks the end, and it keeps returning empty views
    // after that.
    for (std::string_view piece = pieces->next(); !piece.empty(); piece = pieces->next(), ++count)
        read.append(piece.data(), static_cast<qsizetype>(piece.size()));
    EXPECT_EQ(read, tree.toUtf8());
    EXPECT_GT(count, 1);
    EXPECT_TRUE(pieces->next().empty());
    EXPECT_EQ(tbstructura.fieldAsText(1), tree);
    EXPECT_THROW(tbstructura.readUtf8(2), Error);

    // A missing text reads as an empty one.
    open(manyRows(), QString());
    tbstructura.open(database);
    const std::unique_ptr<Utf8Pieces> none = tbstructura.readUtf8(1);
    EXPECT_EQ(none->size(), 0u);
    EXPECT_TRUE(none->next().empty());
}

TEST(FoldedNameKey, Utf8AndTextGiveTheSameKey) {
    // Every character of the Basic Multilingual Plane alone and between Cyrillic letters.
    for (char32_t c = 1; c < 0x10000; ++c) {
        // Surrogate code points are skipped because a single one is not a character.
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString alone = QString::fromUcs4(&c, 1);
        const QString inside = QStringLiteral("Рег") + alone + QStringLiteral("Ё");
        for (const QString& text : {alone, inside})
            ASSERT_EQ(foldedNameKey(text.toUtf8().toStdString()), foldedNameKey(text))
                << std::hex << static_cast<unsigned>(c);
    }
    // Malformed UTF-8 reads as the text QString makes of it.
    for (const char* bytes : {"\xD0", "\xD0\x41", "\xFF\xD0\x90", "a\xC0\x80", "\xED\xA0\x80"})
        EXPECT_EQ(foldedNameKey(std::string_view(bytes)), foldedNameKey(QString::fromUtf8(bytes)));
}

TEST(FoldedNameKey, NamesEqualIgnoringCaseShareTheKey) {
    // For each pair, the keys must be equal exactly when QString case folding makes the names
    // equal, whichever way that goes.
    const std::pair<const char*, const char*> pairs[] = {
        {"СПРАВОЧНИКИ", "справочники"}, {"Ёлка", "ёЛКА"}, {"Planы cчетов", "PLANЫ CЧЕТОВ"},
        {"Straße", "STRASSE"},          {"Ель", "Ёль"},   {"", ""},
    };
    for (const auto& [left, right] : pairs) {
        const QString a = QString::fromUtf8(left);
        const QString b = QString::fromUtf8(right);
        EXPECT_EQ(foldedNameKey(a) == foldedNameKey(b), a.toCaseFolded() == b.toCaseFolded())
            << left << " / " << right;
    }
    // "Е" and "Ё" must give different keys.
    EXPECT_NE(foldedNameKey(QStringLiteral("Ель")), foldedNameKey(QStringLiteral("Ёль")));
}

} // namespace
} // namespace kelvane
