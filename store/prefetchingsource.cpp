#include "store/prefetchingsource.h"

#include "store/error.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace kelvane {

namespace {

constexpr std::size_t BatchRows = 512;
constexpr std::size_t BatchesAhead = 4;

// Rows handed from the reading thread to the consumer: copied, each field's kind, integer, and
// text as a range of `text`; or one row lent, the reading thread's own fields.
struct Batch {
    struct Field {
        SourceField::Kind kind;
        std::int64_t integer;
        std::size_t start;
        std::size_t size;
    };
    std::size_t rows = 0;
    std::vector<Field> fields; // row after row
    std::string text;
    const std::vector<SourceField>* lent = nullptr;
};

// Batches handed from the reading thread to the consumer, at most BatchesAhead at a time.
class Channel {
public:
    // False when the consumer gave up.
    bool push(Batch batch) {
        std::unique_lock lock(mutex_);
        return put(lock, std::move(batch));
    }

    // Hands `row` over without a copy and waits until the consumer gives it back. False when the
    // consumer gave up.
    bool lend(const std::vector<SourceField>& row) {
        std::unique_lock lock(mutex_);
        Batch batch;
        batch.rows = 1;
        batch.lent = &row;
        if (!put(lock, std::move(batch)))
            return false;
        const std::size_t awaited = ++lent_;
        changed_.wait(lock, [&] { return returned_ >= awaited || abandoned_; });
        return returned_ >= awaited;
    }

    void giveBack() {
        std::lock_guard lock(mutex_);
        ++returned_;
        changed_.notify_all();
    }

    void finish(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = failure;
        changed_.notify_all();
    }

    // Nothing once the reading thread finished and every batch was taken.
    std::optional<Batch> pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !batches_.empty() || finished_; });
        if (batches_.empty())
            return std::nullopt;
        Batch batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return batch;
    }

    void abandon() {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
        changed_.notify_all();
    }

    std::exception_ptr failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    bool put(std::unique_lock<std::mutex>& lock, Batch batch) {
        changed_.wait(lock, [&] { return batches_.size() < BatchesAhead || abandoned_; });
        if (abandoned_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> batches_;
    std::size_t lent_ = 0;
    std::size_t returned_ = 0;
    bool finished_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
};

// Thrown through the other source when the consumer gave up.
struct Abandoned {};

} // namespace

// The rows of one table, read on a thread of their own from the moment it is made.
class PrefetchingSource::Reading {
public:
    Reading(TableSource& source, const QString& table, const std::vector<int>& positions,
            bool lending)
        : table_(table)
        , positions_(positions)
        , thread_([this, &source, lending] { produce(source, lending); }) {}

    ~Reading() {
        channel_.abandon();
        if (thread_.joinable())
            thread_.join();
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    bool reads(const QString& table, const std::vector<int>& positions) const {
        return table == table_ && positions == positions_;
    }

    // Calls `sink` for every row, then waits for the reading thread to end.
    void consume(const RowSink& sink) {
        std::exception_ptr failure;
        try {
            std::vector<SourceField> row(positions_.size());
            while (std::optional<Batch> batch = channel_.pop()) {
                if (batch->lent) {
                    sink(*batch->lent);
                    channel_.giveBack();
                    continue;
                }
                for (std::size_t at = 0, r = 0; r < batch->rows; ++r) {
                    for (SourceField& field : row) {
                        const Batch::Field& copied = batch->fields[at++];
                        field = {copied.kind, copied.integer,
                                 std::string_view(batch->text).substr(copied.start, copied.size)};
                    }
                    sink(row);
                }
            }
        } catch (...) {
            failure = std::current_exception();
            channel_.abandon();
        }
        thread_.join();
        if (failure)
            std::rethrow_exception(failure);
        if (const std::exception_ptr produced = channel_.failure())
            std::rethrow_exception(produced);
    }

private:
    void produce(TableSource& source, bool lending) {
        std::exception_ptr failure;
        Batch batch;
        try {
            source.readRows(table_, positions_, [&](const std::vector<SourceField>& fields) {
                if (lending) {
                    if (!channel_.lend(fields))
                        throw Abandoned();
                    return;
                }
                for (const SourceField& field : fields) {
                    batch.fields.push_back(
                        {field.kind, field.integer, batch.text.size(), field.text.size()});
                    batch.text.append(field.text);
                }
                if (++batch.rows >= BatchRows && !channel_.push(std::exchange(batch, {})))
                    throw Abandoned();
            });
        } catch (const Abandoned&) {
            channel_.finish({});
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        // The rows before a failure come first.
        if (batch.rows > 0)
            channel_.push(std::move(batch));
        channel_.finish(failure);
    }

    const QString table_;
    const std::vector<int> positions_;
    Channel channel_;
    std::thread thread_; // last: it starts using the members above
};

PrefetchingSource::PrefetchingSource(TableSource& source)
    : source_(source) {}

PrefetchingSource::~PrefetchingSource() = default;

void PrefetchingSource::settle() const {
    reading_.reset();
}

std::optional<QString> PrefetchingSource::findTable(const QString& name) const {
    settle();
    return source_.findTable(name);
}

std::vector<SourceColumn> PrefetchingSource::columns(const QString& table) const {
    settle();
    return source_.columns(table);
}

void PrefetchingSource::expect(const QString& table, const std::vector<int>& positions) {
    settle();
    // A row with memo values is large and the tables that hold them have few rows: it is lent
    // instead of copied.
    bool lending = false;
    try {
        const std::vector<SourceColumn> all = source_.columns(table);
        lending = std::any_of(positions.begin(), positions.end(), [&](int position) {
            return position >= 0 && static_cast<std::size_t>(position) < all.size() &&
                   all[static_cast<std::size_t>(position)].kind == SourceColumn::Kind::Memo;
        });
    } catch (const Error&) {
        // Reading the rows meets the same error and reports it.
    }
    reading_ = std::make_unique<Reading>(source_, table, positions, lending);
}

void PrefetchingSource::readRows(const QString& table, const std::vector<int>& positions,
                                 const RowSink& sink) {
    if (!reading_ || !reading_->reads(table, positions))
        expect(table, positions);
    const std::unique_ptr<Reading> reading = std::move(reading_);
    reading->consume(sink);
}

} // namespace kelvane
