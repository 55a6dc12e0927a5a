/*
 * A grid model over rows read in blocks on demand. setRows sets the row count, the block size and
 * the fetch function, and drops every cached block. data() asks blockOf for the block holding a
 * row: it first searches a most-recently-used list of at most 8 blocks, otherwise fetches the
 * aligned block and puts it first. blockOf is const but changes the mutable cache and column
 * positions.
 */
#include "app/models/resultsetmodel.h"

#include "store/error.h"

#include <QSize>
#include <algorithm>

namespace kelvane {

ResultSetModel::ResultSetModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns))
    , positions_(columns_.size(), -1) {}

void ResultSetModel::setRows(int rowCount, int blockRows, FetchFrom fetch) {
    beginResetModel();
    rowCount_ = rowCount;
    // At least 1, so the modulo in blockOf never divides by zero.
    blockRows_ = std::max(1, blockRows);
    fetch_ = std::move(fetch);
    // Blocks of the previous source must not serve the new rows.
    blocks_.clear();
    endResetModel();
}

const ResultSetModel::Block* ResultSetModel::blockOf(int row) const {
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (row >= it->first && row < it->first + it->rows.rowCount()) {
            // The hit moves to the front without being copied; the element's address stays valid
            // for the returned pointer.
            blocks_.splice(blocks_.begin(), blocks_, it);
            return &blocks_.front();
        }
    }
    // Blocks are aligned to blockRows: with 100 rows per block, row 257 fetches from 200.
    const int first = row - row % blockRows_;
    ResultSet rows;
    try {
        rows = fetch_(first);
    } catch (const Error&) {
        // Nothing is cached on failure, so the next paint of that row tries the fetch again.
        return nullptr; // a grid shows what it can read
    }
    // A short block, such as one past the end of the data, does not hold the row; it is not cached
    // either.
    if (row >= first + rows.rowCount())
        return nullptr;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        positions_[i] = rows.columnPosition(columns_[i].field);
    blocks_.push_front({first, std::move(rows)});
    // Above 8 blocks, the least recently used one at the back is dropped.
    if (blocks_.size() > KeptBlocks)
        blocks_.pop_back();
    return &blocks_.front();
}

int ResultSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int ResultSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ResultSetModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const Block* block = blockOf(index.row());
        const int position = positions_[column];
        if (!block || position < 0)
            return {};
        // The row within the block: row 257 of the block at 200 is 57.
        const int row = index.row() - block->first;
        // Integer columns go out as numbers, so the view formats them as such; any other kind goes
        // out as text.
        if (block->rows.column(position).kind == ResultSet::Kind::Integer)
            return QVariant(qlonglong(block->rows.integer(row, position)));
        return block->rows.text(row, position);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[column].valueAlignment);
    default:
        return {};
    }
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.titleAlignment);
    case Qt::SizeHintRole:
        return QSize(column.width, 0);
    default:
        return {};
    }
}

} // namespace kelvane
