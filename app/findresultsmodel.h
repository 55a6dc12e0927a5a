#pragma once

#include "navigation/findindex.h"

#include <QAbstractTableModel>

namespace kelvane {

// The result list of the find popup: one row per found name, its picture and name in column 0,
// its path in column 1. Paths are made only for the rows that are shown.
class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The index must outlive the result (or the next setResult/clear).
    void setResult(const FindIndex& index, FindIndex::Result result);
    void clear();

    int total() const { return result_.total; }
    // The tree node that opens the row.
    std::int32_t num(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int entry(int row) const { return result_.entries.at(static_cast<std::size_t>(row)); }

    const FindIndex* index_ = nullptr;
    FindIndex::Result result_;
};

} // namespace kelvane
