/*
 * Opens a cursor over one loaded table once its rowids are shown to run without gaps, then fetches
 * single rows or blocks of rows by rowid, and streams a text field straight from the engine's
 * storage in 64 KiB pieces. Position p maps to rowid p + 1 throughout, which the check in open()
 * secures.
 */
#include "store/tablecursor.h"

#include "store/database.h"
#include "store/error.h"

#include <algorithm>
#include <array>
#include <sqlite3.h>

namespace kelvane {

TableCursor::TableCursor(QString name, QString table)
    : Cursor(std::move(name))
    , table_(std::move(table))
    , selectRow_(QStringLiteral("SELECT * FROM %1 WHERE rowid=:id1").arg(table_))
    , selectBlock_(QStringLiteral("SELECT * FROM %1 WHERE rowid>:id1 ORDER BY rowid LIMIT %2")
                       .arg(table_)
                       .arg(BlockRows)) {}

void TableCursor::open(const Database& database) {
    close();
    // Cleared before the checks, so a failed open leaves no database attached.
    database_ = nullptr;
    if (!database.isOpen())
        throw Error(QStringLiteral("%1: соединение с базой данных не открыто").arg(name()));
    const QString problem = database.tableProblem(table_);
    if (!problem.isEmpty())
        throw Error(problem);
    // Runs a one-value query and keeps the first row's first column; the callback returns false
    // once it has it.
    const auto single = [&](const QString& sql) {
        std::int64_t value = 0;
        database.scan(sql, std::nullopt, [&](const RowView& row) {
            value = row.integer(0);
            return false;
        });
        return value;
    };
    const std::int64_t count = single(QStringLiteral("SELECT count(*) FROM %1").arg(table_));
    // A table of 3 rows with rowids 1, 2 and 4 has a largest rowid of 4, not 3, and is refused.
    if (single(QStringLiteral("SELECT max(rowid) FROM %1").arg(table_)) != count)
        throw Error(
            QStringLiteral("%1: строки таблицы %2 не пронумерованы подряд").arg(name(), table_));
    database_ = &database;
    attachRows(static_cast<int>(count));
}

const Database& TableCursor::database() const {
    requireOpen();
    return *database_;
}

ResultSet TableCursor::fetchFrom(int row) const {
    return database().query(selectRow_, row + 1);
}

ResultSet TableCursor::rowsFrom(int first) const {
    return database().query(selectBlock_, first);
}

namespace {

// A field read through the engine's incremental blob access, which neither copies the whole
// text (as a query's result would) nor keeps it.
class FieldPieces : public Utf8Pieces {
public:
    FieldPieces(sqlite3_blob* blob, QString name)
        : blob_(blob)
        , size_(sqlite3_blob_bytes(blob))
        , name_(std::move(name)) {}
    ~FieldPieces() override { sqlite3_blob_close(blob_); }
    FieldPieces(const FieldPieces&) = delete;
    FieldPieces& operator=(const FieldPieces&) = delete;

    std::string_view next() override {
        // A 150 KiB field is read as 64, 64 and 22 KiB, then an empty view marks the end.
        const int length = std::min(PieceBytes, size_ - offset_);
        if (length == 0)
            return {};
        if (sqlite3_blob_read(blob_, buffer_.data(), length, offset_) != SQLITE_OK)
            throw Error(QStringLiteral("%1: поле прочитано не полностью").arg(name_));
        offset_ += length;
        // The view points into buffer_, so it holds only until the next call.
        return {buffer_.data(), static_cast<std::size_t>(length)};
    }
    std::size_t size() const override { return static_cast<std::size_t>(size_); }

private:
    static constexpr int PieceBytes = 64 * 1024;
    sqlite3_blob* blob_;
    int size_;
    int offset_ = 0;
    QString name_;
    std::array<char, PieceBytes> buffer_;
};

} // namespace

std::unique_ptr<Utf8Pieces> TableCursor::readUtf8(int position) const {
    requireRow();
    // A query without rows gives the column names, needed to open the field by name.
    const ResultSet columns =
        database().query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table_));
    if (position < 0 || position >= columns.columnCount())
        throw Error(QStringLiteral("Поле с номером %1 не существует").arg(position));
    sqlite3_blob* blob = nullptr;
    // Flags 0 open the blob read-only, at rowid currentRow() + 1.
    if (sqlite3_blob_open(database().engine(), "main", table_.toUtf8().constData(),
                          columns.column(position).name.toUtf8().constData(), currentRow() + 1, 0,
                          &blob) == SQLITE_OK)
        return std::make_unique<FieldPieces>(blob, name());
    // A NULL or a number has no storage to read in pieces: it is read as any field is.
    sqlite3_blob_close(blob);
    return Cursor::readUtf8(position);
}

} // namespace kelvane
