#include "store/tablecursor.h"

#include "store/database.h"
#include "store/error.h"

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
    database_ = nullptr;
    if (!database.isOpen())
        throw Error(QStringLiteral("%1: соединение с базой данных не открыто").arg(name()));
    const QString problem = database.tableProblem(table_);
    if (!problem.isEmpty())
        throw Error(problem);
    const auto single = [&](const QString& sql) {
        std::int64_t value = 0;
        database.scan(sql, std::nullopt, [&](const RowView& row) {
            value = row.integer(0);
            return false;
        });
        return value;
    };
    const std::int64_t count = single(QStringLiteral("SELECT count(*) FROM %1").arg(table_));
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

void TableCursor::readUtf8(int position, const std::function<void(std::string_view)>& use) const {
    requireRow();
    bool read = false;
    database().scan(selectRow_, currentRow() + 1, [&](const RowView& row) {
        if (position < 0 || position >= row.columnCount())
            throw Error(QStringLiteral("Поле с номером %1 не существует").arg(position));
        use(row.utf8(position));
        read = true;
        return false;
    });
    if (!read)
        throw Error(QStringLiteral("%1: запись %2 не найдена").arg(name()).arg(currentRow() + 1));
}

} // namespace kelvane
