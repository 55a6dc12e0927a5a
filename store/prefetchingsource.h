#pragma once

#include "store/tablesource.h"

#include <memory>

namespace kelvane {

// Reads the rows of another source on a thread of its own, some batches ahead of the consumer,
// so that decoding the file and inserting into the engine run at once on two cores. Rows come in
// the same order with the same fields; an Error of either side ends both and comes out here.
// A table announced by expect() starts reading at once, while the consumer is still busy with
// other work. Rows with memo values are not copied: the reading thread waits until the consumer
// has taken each of them in.
class PrefetchingSource : public TableSource {
public:
    explicit PrefetchingSource(TableSource& source);
    ~PrefetchingSource() override;
    PrefetchingSource(const PrefetchingSource&) = delete;
    PrefetchingSource& operator=(const PrefetchingSource&) = delete;

    std::optional<QString> findTable(const QString& name) const override;
    std::vector<SourceColumn> columns(const QString& table) const override;
    void expect(const QString& table, const std::vector<int>& positions) override;
    void readRows(const QString& table, const std::vector<int>& positions,
                  const RowSink& sink) override;

private:
    class Reading;

    // Stops a reading that was announced and not taken: the other source serves one at a time.
    void settle() const;

    TableSource& source_;
    mutable std::unique_ptr<Reading> reading_;
};

} // namespace kelvane
