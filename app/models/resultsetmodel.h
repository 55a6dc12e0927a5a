#pragma once

#include "app/models/gridcolumn.h"
#include "store/resultset.h"

#include <QAbstractTableModel>
#include <functional>
#include <list>
#include <vector>

namespace kelvane {

// A read-only grid model over rows that are fetched block by block as the grid shows them,
// showing the chosen columns by name; a column the rows lack stays empty. A few blocks are kept.
class ResultSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The block of rows that starts at a position: up to blockRows rows.
    using FetchFrom = std::function<ResultSet(int first)>;

    explicit ResultSetModel(std::vector<GridColumn> columns, QObject* parent = nullptr);

    void setRows(int rowCount, int blockRows, FetchFrom fetch);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Block {
        int first;
        ResultSet rows;
    };
    static constexpr std::size_t KeptBlocks = 8;
    // The block that holds `row`, fetched when needed; null when the row cannot be read.
    const Block* blockOf(int row) const;

    std::vector<GridColumn> columns_;
    mutable std::vector<int> positions_; // of the shown columns in the fetched rows
    int rowCount_ = 0;
    int blockRows_ = 1;
    FetchFrom fetch_;
    mutable std::list<Block> blocks_; // most recently used first
};

} // namespace kelvane
