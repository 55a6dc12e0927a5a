/*
 * Tests ResultSetModel, which shows rows fetched by a callback in blocks through the
 * dbGrid1Columns layout. setRows takes the total row count, the block size and a function that
 * returns the ResultSet for a block starting at a given row. The model calls it only when a cell
 * in that block is read, and it keeps a few blocks. Layout columns are matched to result columns
 * by name, and a column that is missing or a block that cannot be read gives an invalid value
 * instead of an error.
 */
#include "app/models/gridlayouts.h"
#include "app/models/resultsetmodel.h"
#include "store/error.h"
#include "store/resultset.h"

#include <QAbstractItemModelTester>
#include <QSize>
#include <gtest/gtest.h>

using kelvane::ResultSet;

namespace {

// An Integer column with the given name and values.
ResultSet::Column integers(const char* name, std::vector<std::int64_t> values) {
    ResultSet::Column column;
    column.name = QString::fromUtf8(name);
    column.kind = ResultSet::Kind::Integer;
    column.integers = std::move(values);
    return column;
}

// A null QString is passed as a default-constructed view, and any other value as its UTF-8 bytes.
ResultSet::Column texts(const char* name, const std::vector<QString>& values) {
    ResultSet::Column column;
    column.name = QString::fromUtf8(name);
    for (const QString& value : values) {
        const std::string utf8 = value.toStdString();
        column.appendText(value.isNull() ? std::string_view() : std::string_view(utf8));
    }
    return column;
}

} // namespace

TEST(ResultSetModel, ShowsTheVisibleKonfigtreeColumnsByName) {
    kelvane::ResultSetModel model(kelvane::dbGrid1Columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);

    // Columns in table order; id is not shown.
    model.setRows(2, 100, [](int first) {
        // A block size of 100 holds both rows, so one fetch starting at 0 is expected.
        EXPECT_EQ(first, 0); // the first block holds both rows
        return ResultSet({integers("id", {1, 2}), integers("num", {0, 1}),
                          integers("id_parent", {0, 0}),
                          texts("name", {QStringLiteral("Конфигурация"), QStringLiteral("Общие")}),
                          integers("imageindex", {0, 1}), texts("type", {QString(), QString()})},
                         2);
    });
    ASSERT_EQ(model.rowCount(), 2);
    const std::pair<QString, int> headers[] = {{QStringLiteral("num"), 50},
                                               {QStringLiteral("id_parent"), 50},
                                               {QStringLiteral("name"), 180},
                                               {QStringLiteral("imageindex"), 80},
                                               {QStringLiteral("type"), 80}};
    // Five layout columns matched by name, with id left out.
    ASSERT_EQ(model.columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), headers[c].first);
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width(),
                  headers[c].second);
    }
    EXPECT_EQ(model.data(model.index(1, 0)).toInt(), 1);
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("Общие"));
    EXPECT_EQ(model.data(model.index(1, 3)).toInt(), 1);

    // A second setRows replaces the rows. Layout columns missing from the result read as invalid
    // values.
    model.setRows(1, 100, [](int) {
        return ResultSet({integers("num", {5})}, 1);
    }); // the other columns stay empty
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 5);
    EXPECT_FALSE(model.data(model.index(0, 2)).isValid());
}

TEST(ResultSetModel, FetchesOnlyTheBlocksTheGridReads) {
    kelvane::ResultSetModel model(kelvane::dbGrid1Columns());
    std::vector<int> fetches;
    // 100000 rows in blocks of 100. The block at 77700 throws, and the last block is cut at
    // 100000.
    model.setRows(100000, 100, [&fetches](int first) {
        fetches.push_back(first);
        if (first == 77700)
            throw kelvane::Error(QStringLiteral("не читается"));
        std::vector<std::int64_t> nums;
        for (int row = first; row < std::min(first + 100, 100000); ++row)
            nums.push_back(row);
        const int count = static_cast<int>(nums.size());
        return ResultSet({integers("num", std::move(nums))}, count);
    });
    // setRows alone fetches nothing.
    EXPECT_TRUE(fetches.empty());
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(model.data(model.index(5, 0)).toInt(), 5);
    EXPECT_EQ(model.data(model.index(99, 0)).toInt(), 99);
    EXPECT_EQ(model.data(model.index(99999, 0)).toInt(), 99999);
    // Rows 5 and 99 share block 0, and row 99999 is in block 99900, so there are exactly two
    // fetches.
    EXPECT_EQ(fetches, (std::vector<int>{0, 99900}));

    // A row that cannot be read stays empty.
    EXPECT_FALSE(model.data(model.index(77777, 0)).isValid());

    // A few blocks are kept: after many others, the first one is read again.
    for (int block = 1; block <= 20; ++block)
        EXPECT_EQ(model.data(model.index(block * 1000, 0)).toInt(), block * 1000);
    fetches.clear();
    // After twenty other blocks have been read, block 0 is no longer kept and is fetched again.
    EXPECT_EQ(model.data(model.index(1, 0)).toInt(), 1);
    EXPECT_EQ(fetches, (std::vector<int>{0}));
}
