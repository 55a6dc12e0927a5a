/*
 * Adapts an in-memory table to a grid. The constructor resolves each column's field to a table
 * position once, and data() reads cells through those positions. The table's view-change callback
 * is the only update path: it resets the model on a new row count, otherwise marks every cell
 * changed, and reports the current row. The destructor removes that callback.
 */
#include "app/models/memtablemodel.h"

#include "store/error.h"
#include "store/memtable.h"

#include <QSize>

namespace kelvane {

MemTableModel::MemTableModel(MemTable& table, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(table)
    , columns_(std::move(columns)) {
    for (const GridColumn& column : columns_) {
        // A field missing from the table throws here, before the callback is installed, so a
        // failed construction leaves the table's callback as it was.
        const int position = table_.columnPosition(column.field);
        if (position < 0)
            throw Error(
                QStringLiteral("%1: поле «%2» не найдено").arg(table_.name(), column.field));
        positions_.push_back(position);
    }
    // A closed table shows no rows.
    rows_ = table_.isOpen() ? table_.recordCount() : 0;
    // The callback captures this, so the destructor must clear it before the model goes away.
    table_.setOnViewChange([this] { tableChanged(); });
}

MemTableModel::~MemTableModel() {
    // An empty function leaves the table nothing that points into the destroyed model.
    table_.setOnViewChange({});
}

// The table reports only that something changed: a new row count resets the model, otherwise
// every cell may have changed (a stored row can move to its place in id order).
void MemTableModel::tableChanged() {
    const int rows = table_.isOpen() ? table_.recordCount() : 0;
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows_ > 0) {
        // The check keeps index(-1, …) out when the table is empty; with rows, every cell is
        // marked, because the table gives no finer detail.
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
    // This is emitted after every change, even when the current row stayed the same.
    emit currentRowChanged(currentRow());
}

int MemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int MemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant MemTableModel::data(const QModelIndex& index, int role) const {
    // This rejects indexes outside the current row and column counts.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return table_.value(index.row(), positions_[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.valueAlignment);
    default:
        return {};
    }
}

QVariant MemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.titleAlignment);
    case Qt::SizeHintRole:
        // Only the width is given; a height of 0 leaves the row height to the view.
        return QSize(column.width, 0);
    default:
        return {};
    }
}

int MemTableModel::currentRow() const {
    // The table's record number is 1-based: recNo 3 is row 2.
    return table_.isOpen() ? table_.recNo() - 1 : -1;
}

void MemTableModel::setCurrentRow(int row) {
    // Moving a closed table's row is ignored.
    if (table_.isOpen())
        table_.setRecNo(row + 1);
}

} // namespace kelvane
