#pragma once

#include "store/tablesource.h"

namespace kelvane {

// Reads the rows of another source on a thread of its own, some batches ahead of the consumer,
// so that decoding the file and inserting into the engine run at once on two cores. Rows come in
// the same order with the same fields; an Error of either side ends both and comes out here.
// Tables read with a memo column come straight from the other source.
class PrefetchingSource : public TableSource {
public:
    explicit PrefetchingSource(TableSource& source)
        : source_(source) {}

    std::optional<QString> findTable(const QString& name) const override {
        return source_.findTable(name);
    }
    std::vector<SourceColumn> columns(const QString& table) const override {
        return source_.columns(table);
    }
    void readRows(const QString& table, const std::vector<int>& positions,
                  const RowSink& sink) override;

private:
    TableSource& source_;
};

} // namespace kelvane
