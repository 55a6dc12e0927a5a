/*
 * Implements the cursor's position state over one result: open_, row_, eof_ and rowCount_ track
 * where it stands, while fetched_ and fetchedFirst_ hold the block of rows whose fields can be
 * read now. attach installs a whole result at once. attachRows only records a count, and fetched()
 * then asks the subclass's fetchFrom for rows starting at the current one whenever the current row
 * lies outside the held block. Every move and read first checks that the cursor is open, and each
 * open or move ends in notify().
 */
#include "store/cursor.h"

#include "store/error.h"

#include <utility>

namespace kelvane {

Cursor::Cursor(QString name)
    : name_(std::move(name)) {}

// Puts every field back to its constructed state and drops the held rows; no notification runs.
void Cursor::close() {
    open_ = false;
    rowCount_ = 0;
    fetched_ = ResultSet();
    fetchedFirst_ = 0;
    row_ = -1;
    eof_ = true;
}

void Cursor::requireOpen() const {
    if (!open_)
        throw Error(QStringLiteral("%1: операция невозможна, набор данных не открыт").arg(name_));
}

void Cursor::requireRow() const {
    requireOpen();
    if (row_ < 0)
        throw Error(QStringLiteral("%1: нет текущей записи").arg(name_));
}

void Cursor::notify() {
    if (onDataChange_)
        onDataChange_();
}

// rowCount_ comes from the result before attachRows repeats it, and fetchedFirst_ 0 marks the
// whole result as held from row 0, so fetched() does not call fetchFrom while the row is in range.
void Cursor::attach(ResultSet result) {
    rowCount_ = result.rowCount();
    fetched_ = std::move(result);
    fetchedFirst_ = 0;
    attachRows(rowCount_);
}

void Cursor::attachRows(int rowCount) {
    rowCount_ = rowCount;
    open_ = true;
    // An empty set opens with no current row (-1) and the end flag already set, so a field read
    // throws "no current record".
    row_ = rowCount_ > 0 ? 0 : -1;
    eof_ = rowCount_ == 0;
    notify();
}

// Reached only when the current row lies outside the held rows and no subclass supplies them.
ResultSet Cursor::fetchFrom(int) const {
    throw Error(QStringLiteral("%1: строки набора данных не прочитаны").arg(name_));
}

void Cursor::moveTo(int row) {
    requireOpen();
    row_ = row;
    eof_ = false;
    notify();
}

void Cursor::first() {
    requireOpen();
    row_ = rowCount_ > 0 ? 0 : -1;
    eof_ = rowCount_ == 0;
    notify();
}

// At the last row, next() leaves row_ there and only sets the end flag: with 3 rows, calls move
// 0→1→2, the third call sets eof with row_ still 2, and a fourth returns without notifying.
void Cursor::next() {
    requireOpen();
    if (eof_)
        return;
    if (row_ + 1 < rowCount_)
        ++row_;
    else
        eof_ = true;
    notify();
}

bool Cursor::eof() const {
    requireOpen();
    return eof_;
}

int Cursor::recordCount() const {
    requireOpen();
    return rowCount_;
}

int Cursor::currentRow() const {
    requireOpen();
    return row_;
}

const ResultSet& Cursor::fetched(int& index) const {
    requireRow();
    // With fetchedFirst_ 10 and 5 held rows, rows 10..14 are served from memory and row 15 fetches
    // a new block starting at 15, whose index is then 0.
    if (row_ < fetchedFirst_ || row_ >= fetchedFirst_ + fetched_.rowCount()) {
        ResultSet rows = fetchFrom(row_);
        // An empty block means the row no longer exists; the message numbers it from 1.
        if (rows.rowCount() == 0)
            throw Error(QStringLiteral("%1: запись %2 не найдена").arg(name_).arg(row_ + 1));
        fetched_ = std::move(rows);
        fetchedFirst_ = row_;
    }
    index = row_ - fetchedFirst_;
    return fetched_;
}

std::int64_t Cursor::fieldAsInteger(int position) const {
    int index = 0;
    const ResultSet& rows = fetched(index);
    return rows.integer(index, position);
}

QString Cursor::fieldAsText(int position) const {
    int index = 0;
    const ResultSet& rows = fetched(index);
    return rows.text(index, position);
}

namespace {

// A text fetched whole, given as one piece.
class WholeText : public Utf8Pieces {
public:
    explicit WholeText(QByteArray text)
        : text_(std::move(text)) {}
    // std::exchange returns the old flag, so the first call yields the whole text and every later
    // call the empty view that marks the end.
    std::string_view next() override {
        if (std::exchange(given_, true))
            return {};
        return {text_.constData(), static_cast<std::size_t>(text_.size())};
    }
    std::size_t size() const override { return static_cast<std::size_t>(text_.size()); }

private:
    QByteArray text_;
    bool given_ = false;
};

} // namespace

// Reads the field whole through fieldAsText; the text is held until the pieces object is
// destroyed.
std::unique_ptr<Utf8Pieces> Cursor::readUtf8(int position) const {
    return std::make_unique<WholeText>(fieldAsText(position).toUtf8());
}

} // namespace kelvane
