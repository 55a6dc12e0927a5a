#pragma once

#include "store/cursor.h"

namespace kelvane {

class Database;

// A cursor over a whole loaded table in table order (ADOTable1, tbstructura) that fetches no rows
// when it opens. The loader fills every table of the engine in stored order, so the row at
// position p is the engine's row with rowid p + 1; a field read fetches just the current row.
class TableCursor : public Cursor {
public:
    TableCursor(QString name, QString table);

    // Opens over the table; throws Error when the connection is not open or the table did not
    // load. The database must stay alive while the cursor is open.
    void open(const Database& database);

    // Rows from position `first` on, at most BlockRows of them, with every column.
    static constexpr int BlockRows = 128;
    ResultSet rowsFrom(int first) const;

    // Reads the field from the engine's storage a piece at a time.
    std::unique_ptr<Utf8Pieces> readUtf8(int position) const override;

protected:
    const Database& database() const;
    ResultSet fetchFrom(int row) const override;

private:
    QString table_;
    QString selectRow_;
    QString selectBlock_;
    const Database* database_ = nullptr;
};

} // namespace kelvane
