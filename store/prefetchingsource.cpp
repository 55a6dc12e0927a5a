#include "store/prefetchingsource.h"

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

// Rows copied out of the producer's callback: each field's kind, integer, and text as a range of
// `text`.
struct Batch {
    struct Field {
        SourceField::Kind kind;
        std::int64_t integer;
        std::size_t start;
        std::size_t size;
    };
    std::vector<Field> fields; // row after row
    std::string text;
};

// Batches handed from the producer to the consumer, at most BatchesAhead at a time.
class Channel {
public:
    // False when the consumer gave up.
    bool push(Batch batch) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return batches_.size() < BatchesAhead || abandoned_; });
        if (abandoned_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }

    void finish(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = failure;
        changed_.notify_all();
    }

    // Nothing once the producer finished and every batch was taken.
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
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> batches_;
    bool finished_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
};

// Thrown through the producing source when the consumer gave up.
struct Abandoned {};

} // namespace

void PrefetchingSource::readRows(const QString& table, const std::vector<int>& positions,
                                 const RowSink& sink) {
    // A row with memo values is large and the tables that hold them have few rows: copying it
    // would cost more than reading it ahead gains.
    const std::vector<SourceColumn> columns = source_.columns(table);
    const bool memo = std::any_of(positions.begin(), positions.end(), [&](int position) {
        return position >= 0 && static_cast<std::size_t>(position) < columns.size() &&
               columns[static_cast<std::size_t>(position)].kind == SourceColumn::Kind::Memo;
    });
    if (positions.empty() || memo)
        return source_.readRows(table, positions, sink);
    Channel channel;
    std::thread producer([&] {
        std::exception_ptr failure;
        Batch batch;
        try {
            source_.readRows(table, positions, [&](const std::vector<SourceField>& fields) {
                for (const SourceField& field : fields) {
                    batch.fields.push_back(
                        {field.kind, field.integer, batch.text.size(), field.text.size()});
                    batch.text.append(field.text);
                }
                if (batch.fields.size() >= BatchRows * positions.size() &&
                    !channel.push(std::exchange(batch, {})))
                    throw Abandoned();
            });
        } catch (const Abandoned&) {
            channel.finish({});
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        // The rows before a failure come first.
        if (!batch.fields.empty())
            channel.push(std::move(batch));
        channel.finish(failure);
    });

    std::exception_ptr failure;
    try {
        std::vector<SourceField> row(positions.size());
        while (std::optional<Batch> batch = channel.pop()) {
            for (std::size_t at = 0; at < batch->fields.size(); at += row.size()) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const Batch::Field& field = batch->fields[at + i];
                    row[i] = {field.kind, field.integer,
                              std::string_view(batch->text).substr(field.start, field.size)};
                }
                sink(row);
            }
        }
    } catch (...) {
        failure = std::current_exception();
        channel.abandon();
    }
    producer.join();
    if (failure)
        std::rethrow_exception(failure);
    if (const std::exception_ptr produced = channel.failure())
        std::rethrow_exception(produced);
}

} // namespace kelvane
