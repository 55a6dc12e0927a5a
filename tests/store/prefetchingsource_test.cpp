// Rows read a few batches ahead on a second thread: the consumer sees every row in order with its
// own copies of the texts (memo rows are lent), and an Error on either side ends both. A table
// announced is read before it is asked for.
#include "store/error.h"
#include "store/prefetchingsource.h"
#include "tests/treetext/qtprinters.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace kelvane;

namespace {

// `rows` rows of (number, text of the number), or an Error at row `failAt`. With `memo`, the text
// column is a memo column and the text is the source's own buffer, overwritten once the row was
// handed over.
class CountingSource : public TableSource {
public:
    explicit CountingSource(int rows, int failAt = -1, bool memo = false)
        : rows_(rows)
        , failAt_(failAt)
        , memo_(memo) {}

    std::optional<QString> findTable(const QString& name) const override { return name; }
    std::vector<SourceColumn> columns(const QString&) const override {
        if (!memo_)
            return {};
        return {{QStringLiteral("n"), SourceColumn::Kind::Integer},
                {QStringLiteral("text"), SourceColumn::Kind::Memo}};
    }
    void readRows(const QString&, const std::vector<int>&, const RowSink& sink) override {
        ++reads;
        std::string text;
        for (int row = 0; row < rows_; ++row) {
            if (row == failAt_)
                throw Error(QStringLiteral("страница %1 не читается").arg(row));
            text = std::to_string(row);
            buffer = text.data();
            sink({{SourceField::Kind::Integer, row, {}}, {SourceField::Kind::Text, 0, text}, {}});
            text.assign(text.size(), 'x');
            ++produced;
        }
    }

    std::atomic<int> reads = 0;
    std::atomic<int> produced = 0;
    std::atomic<const char*> buffer = nullptr; // the text of the row being handed over

private:
    int rows_;
    int failAt_;
    bool memo_;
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

// Polls `condition` for up to a minute.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

TEST(PrefetchingSource, AnAnnouncedTableIsReadBeforeItIsAskedForAndOnlyOnce) {
    CountingSource source(20'000);
    PrefetchingSource prefetching(source);
    prefetching.expect(QStringLiteral("t"), {0, 1, 2});
    EXPECT_TRUE(eventually([&] { return source.produced > 0; }));
    int seen = 0;
    prefetching.readRows(QStringLiteral("t"), {0, 1, 2}, [&](const std::vector<SourceField>& row) {
        EXPECT_EQ(row[0].integer, seen);
        ++seen;
    });
    EXPECT_EQ(seen, 20'000);
    EXPECT_EQ(source.reads, 1);
}

// Any other call, or asking for another table, stops the announced reading first: the other source
// serves one reading at a time.
TEST(PrefetchingSource, AnAnnouncedReadingNotTakenIsStopped) {
    CountingSource source(1'000'000);
    {
        PrefetchingSource prefetching(source);
        prefetching.expect(QStringLiteral("t"), {0, 1, 2});
        EXPECT_TRUE(eventually([&] { return source.produced > 0; }));
        EXPECT_TRUE(prefetching.columns(QStringLiteral("t")).empty());
        EXPECT_LT(source.produced, 1'000'000);

        prefetching.expect(QStringLiteral("t"), {0, 1, 2});
        int seen = 0;
        prefetching.readRows(QStringLiteral("u"), {0, 1, 2},
                             [&](const std::vector<SourceField>& row) {
                                 EXPECT_EQ(row[0].integer, seen);
                                 ++seen;
                             });
        EXPECT_EQ(seen, 1'000'000);
        EXPECT_EQ(source.reads, 3);

        prefetching.expect(QStringLiteral("t"), {0, 1, 2});
    }
    EXPECT_EQ(source.reads, 4);
}

// A memo row comes as the source's own fields, and the source waits until the consumer has taken
// it in.
TEST(PrefetchingSource, MemoRowsAreLentUntilTakenIn) {
    CountingSource source(3'000, -1, true);
    PrefetchingSource prefetching(source);
    int seen = 0;
    prefetching.readRows(QStringLiteral("t"), {0, 1}, [&](const std::vector<SourceField>& row) {
        EXPECT_EQ(row[1].text.data(), source.buffer.load());
        std::this_thread::yield();
        EXPECT_EQ(row[1].text, std::to_string(seen));
        ++seen;
    });
    EXPECT_EQ(seen, 3'000);

    EXPECT_THROW(prefetching.readRows(QStringLiteral("t"), {0, 1},
                                      [&](const std::vector<SourceField>& row) {
                                          if (row[0].integer == 10)
                                              throw Error(QStringLiteral("вставка не удалась"));
                                      }),
                 Error);
    EXPECT_LT(source.produced, 6'000);
}

} // namespace
