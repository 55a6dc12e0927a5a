// Rows read a few batches ahead on a second thread: the consumer sees every row in order with its
// own copies of the texts, and an Error on either side ends both.
#include "store/error.h"
#include "store/prefetchingsource.h"
#include "tests/treetext/qtprinters.h"

#include <gtest/gtest.h>
#include <string>

using namespace kelvane;

namespace {

// `rows` rows of (number, text of the number), or an Error at row `failAt`.
class CountingSource : public TableSource {
public:
    explicit CountingSource(int rows, int failAt = -1)
        : rows_(rows)
        , failAt_(failAt) {}

    std::optional<QString> findTable(const QString& name) const override { return name; }
    std::vector<SourceColumn> columns(const QString&) const override { return {}; }
    void readRows(const QString&, const std::vector<int>&, const RowSink& sink) override {
        for (int row = 0; row < rows_; ++row) {
            if (row == failAt_)
                throw Error(QStringLiteral("страница %1 не читается").arg(row));
            const std::string text = std::to_string(row);
            sink({{SourceField::Kind::Integer, row, {}}, {SourceField::Kind::Text, 0, text}, {}});
            ++produced;
        }
    }

    int produced = 0;

private:
    int rows_;
    int failAt_;
};

TEST(PrefetchingSource, EveryRowComesInOrderWithItsFields) {
    CountingSource source(20'000);
    PrefetchingSource prefetching(source);
    int expected = 0;
    prefetching.readRows(QStringLiteral("t"), {0, 1, 2}, [&](const std::vector<SourceField>& row) {
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0].kind, SourceField::Kind::Integer);
        EXPECT_EQ(row[0].integer, expected);
        EXPECT_EQ(row[1].kind, SourceField::Kind::Text);
        EXPECT_EQ(row[1].text, std::to_string(expected));
        EXPECT_EQ(row[2].kind, SourceField::Kind::Null);
        ++expected;
    });
    EXPECT_EQ(expected, 20'000);
}

TEST(PrefetchingSource, AnErrorOfTheSourceComesOutAfterTheRowsBeforeIt) {
    CountingSource source(20'000, 7'000);
    PrefetchingSource prefetching(source);
    int seen = 0;
    try {
        prefetching.readRows(QStringLiteral("t"), {0, 1, 2},
                             [&](const std::vector<SourceField>&) { ++seen; });
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("страница 7000 не читается"));
    }
    EXPECT_EQ(seen, 7'000);
}

TEST(PrefetchingSource, AnErrorOfTheConsumerStopsTheSource) {
    CountingSource source(1'000'000);
    PrefetchingSource prefetching(source);
    EXPECT_THROW(prefetching.readRows(QStringLiteral("t"), {0, 1, 2},
                                      [&](const std::vector<SourceField>& row) {
                                          if (row[0].integer == 10)
                                              throw Error(QStringLiteral("вставка не удалась"));
                                      }),
                 Error);
    EXPECT_LT(source.produced, 1'000'000);
}

} // namespace
