#pragma once

#include "store/resultset.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kelvane {

// A text field read in pieces, in order, as UTF-8: for long texts that are read once, neither
// kept by the cursor nor held whole. A piece stays valid until the next one is asked for.
class Utf8Pieces {
public:
    virtual ~Utf8Pieces() = default;
    // The next piece; empty once the text has ended.
    virtual std::string_view next() = 0;
    // The whole text's size in bytes.
    virtual std::size_t size() const = 0;
};

// A cursor over the rows of one result: open/close, first/next with the end flag, record count
// and field access by position. Every operation on a closed cursor throws "not open".
// The rows are either fetched whole when the cursor opens (attach), or only counted, and then a
// field read fetches the rows around the current one (attachRows and fetchFrom). `notify` is the
// change notification (the data source's data-change handler), run after open, first and next as
// the data objects require.
class Cursor {
public:
    explicit Cursor(QString name);
    virtual ~Cursor() = default;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const QString& name() const { return name_; }
    bool isOpen() const { return open_; }
    void close();

    void first();
    void next();
    bool eof() const;
    int recordCount() const;
    // 0-based position of the current row; -1 for an empty set.
    int currentRow() const;

    std::int64_t fieldAsInteger(int position) const;
    std::int32_t fieldAsInt32(int position) const {
        return static_cast<std::int32_t>(fieldAsInteger(position));
    }
    QString fieldAsText(int position) const;
    // A text field of the current row, read in pieces; the cursor must stay on that row until it
    // has been read.
    virtual std::unique_ptr<Utf8Pieces> readUtf8(int position) const;

    // Change notification; runs after open, first, next (see next()) and successful moves.
    void setOnDataChange(std::function<void()> handler) { onDataChange_ = std::move(handler); }

protected:
    // Installs a fetched result: the cursor stands on its first row and the notification runs.
    void attach(ResultSet result);
    // Opens over `rowCount` rows that fetchFrom() reads when their fields are read; the cursor
    // stands on the first row and the notification runs.
    void attachRows(int rowCount);
    // Rows from `row` on (at least that one), for a cursor opened by attachRows().
    virtual ResultSet fetchFrom(int row) const;
    // Makes `row` current and runs the notification.
    void moveTo(int row);
    void requireOpen() const;
    // Throws when there is no current row.
    void requireRow() const;
    void notify();

private:
    // The fetched result and the position of its first row.
    const ResultSet& fetched(int& index) const;

    QString name_;
    bool open_ = false;
    int rowCount_ = 0;
    int row_ = -1;
    bool eof_ = true;
    mutable ResultSet fetched_;
    mutable int fetchedFirst_ = 0;
    std::function<void()> onDataChange_;
};

} // namespace kelvane
