/*
 * Implements MemTable as a vector of QVariant rows sorted by the integer in column 0, with a
 * current-row index and separate start and end flags. Mutating and moving calls check that the
 * table is open. Incoming values are normalised to qlonglong, or to text of at most 255
 * characters. Each such call ends in changed, which tells the data listener at once, and the view
 * listener at once or, inside a ViewBatch, when the last batch ends.
 */
#include "store/memtable.h"

#include "store/error.h"

#include <algorithm>
#include <utility>

namespace kelvane {

QString cutText(const QString& text) {
    if (text.size() <= MemTable::MaxTextLength)
        return text;
    qsizetype length = MemTable::MaxTextLength;
    // Keeping 255 units would split a pair whose high half is the 255th, so the cut keeps 254.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

MemTable::MemTable(QString name, std::vector<ColumnDef> columns, bool autoIncrementId)
    : name_(std::move(name))
    , columns_(std::move(columns))
    , autoIncrement_(autoIncrementId) {}

int MemTable::columnPosition(const QString& column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void MemTable::changed() {
    if (onDataChange_)
        onDataChange_();
    if (viewBatches_ > 0)
        viewChanged_ = true;
    else if (onViewChange_)
        onViewChange_();
}

MemTable::ViewBatch::ViewBatch(MemTable& table)
    : table_(table) {
    ++table_.viewBatches_;
}

MemTable::ViewBatch::~ViewBatch() {
    // Only the outermost batch reports, and the flag is reset even without a view listener, so a
    // later batch starts clean.
    if (--table_.viewBatches_ == 0 && std::exchange(table_.viewChanged_, false) &&
        table_.onViewChange_)
        table_.onViewChange_();
}

void MemTable::open() {
    rows_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    open_ = true;
    changed();
}

void MemTable::close() {
    rows_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    open_ = false;
    changed();
}

void MemTable::requireOpen() const {
    if (!open_)
        throw Error(QStringLiteral("%1: операция невозможна, набор данных не открыт").arg(name_));
}

void MemTable::requireCurrent() const {
    requireOpen();
    if (current_ < 0)
        throw Error(QStringLiteral("%1: нет текущей записи").arg(name_));
}

QVariant MemTable::normalised(int position, const QVariant& value) const {
    // Integers are held as qlonglong. A value that does not convert, such as the text "abc" or an
    // empty QVariant, becomes 0.
    if (columns_.at(static_cast<std::size_t>(position)).kind == Kind::Integer) {
        if (value.metaType() == QMetaType::fromType<qlonglong>())
            return value;
        if (value.metaType() == QMetaType::fromType<int>())
            return QVariant(qlonglong{*static_cast<const int*>(value.constData())});
        return QVariant(value.toLongLong());
    }
    // A string already short enough is returned as it is; anything else goes through toString and
    // is cut.
    if (value.metaType() == QMetaType::fromType<QString>() &&
        static_cast<const QString*>(value.constData())->size() <= MaxTextLength)
        return value;
    return QVariant(cutText(value.toString()));
}

// Moves the current row to its place in id order (after rows with the same id); it stays current.
void MemTable::placeCurrent() {
    // The row is taken out first, so that upper_bound searches sorted rows only. Example: ids
    // 1,3,5,7, where the current 5 was set to 3, leaves 1,3,7; upper_bound for 3 gives index 2,
    // giving 1,3,3,7 with current 2.
    auto row = std::move(rows_[static_cast<std::size_t>(current_)]);
    rows_.erase(rows_.begin() + current_);
    const std::int64_t id = row[0].toLongLong();
    auto place = std::upper_bound(rows_.begin(), rows_.end(), id,
                                  [](std::int64_t key, const std::vector<QVariant>& other) {
                                      return key < other[0].toLongLong();
                                  });
    current_ = static_cast<int>(place - rows_.begin());
    rows_.insert(place, std::move(row));
}

std::int64_t MemTable::insert(std::vector<QVariant> values, std::int64_t id) {
    requireOpen();
    std::vector<QVariant> row(columns_.size());
    // Without autoincrement the caller's id is used unchecked, so duplicates are allowed.
    row[0] = QVariant(static_cast<qlonglong>(autoIncrement_ ? nextId_++ : id));
    for (std::size_t i = 1; i < columns_.size(); ++i)
        row[i] =
            normalised(static_cast<int>(i), i - 1 < values.size() ? values[i - 1] : QVariant());
    // An id no lower than the last is appended in place. A lower one is moved by placeCurrent:
    // last id 7 and new id 4 moves it.
    const bool last = rows_.empty() || rows_.back()[0].toLongLong() <= row[0].toLongLong();
    rows_.push_back(std::move(row));
    current_ = recordCount() - 1;
    if (!last)
        placeCurrent();
    eof_ = bof_ = false;
    changed();
    return rows_[static_cast<std::size_t>(current_)][0].toLongLong();
}

void MemTable::setField(int position, const QVariant& value) {
    requireCurrent();
    if (position < 0 || position >= static_cast<int>(columns_.size()))
        throw Error(QStringLiteral("%1: поле с номером %2 не существует").arg(name_).arg(position));
    rows_[static_cast<std::size_t>(current_)][static_cast<std::size_t>(position)] =
        normalised(position, value);
    // Only a change of id can break the order, so only then is the row moved.
    if (position == 0)
        placeCurrent();
    changed();
}

void MemTable::deleteCurrent() {
    requireCurrent();
    rows_.erase(rows_.begin() + current_);
    // Deleting the last row makes the new last row current; an emptied table gives -1.
    if (current_ >= recordCount())
        current_ = recordCount() - 1;
    eof_ = bof_ = rows_.empty();
    changed();
}

void MemTable::clear() {
    requireOpen();
    rows_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    changed();
}

void MemTable::first() {
    requireOpen();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    changed();
}

void MemTable::next() {
    requireOpen();
    // At the last row the position stays and only eof_ is set; bof_ clears unless the table is
    // empty.
    bof_ = rows_.empty();
    if (current_ + 1 < recordCount())
        ++current_;
    else
        eof_ = true;
    changed();
}

void MemTable::prior() {
    requireOpen();
    eof_ = rows_.empty();
    if (current_ > 0)
        --current_;
    else
        bof_ = true;
    changed();
}

void MemTable::setRecNo(int recNo) {
    requireOpen();
    // Numbers out of range and the current row are ignored, with no notification.
    if (recNo < 1 || recNo > recordCount() || recNo == current_ + 1)
        return;
    current_ = recNo - 1;
    eof_ = bof_ = false;
    changed();
}

bool MemTable::locate(int position, const QVariant& value) {
    requireOpen();
    const QVariant key = normalised(position, value);
    // The rows are scanned from the first one, and the first equal field wins; nothing changes on
    // no match.
    for (int row = 0; row < recordCount(); ++row) {
        if (rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)] == key) {
            current_ = row;
            eof_ = bof_ = false;
            changed();
            return true;
        }
    }
    return false;
}

std::int64_t MemTable::fieldAsInteger(int position) const {
    requireCurrent();
    // value uses at(), so a position out of range throws std::out_of_range rather than Error.
    return value(current_, position).toLongLong();
}

QString MemTable::fieldAsText(int position) const {
    requireCurrent();
    return value(current_, position).toString();
}

QVariant MemTable::value(int row, int position) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(position));
}

} // namespace kelvane
