/*
 * Edits a vector of table definitions in place to build damaged databases. Each public helper
 * first looks up its table by exact name through findTable, which throws kelvane::Error when the
 * table is absent. It then clears, trims or replaces rows, or removes a column or the whole table.
 * Column edits keep every row in step with the column list by erasing or converting the value at
 * the same position.
 */
#include "tools/builder/brokenvariants.h"

#include "store/error.h"
#include "tools/builder/storedtree.h"

#include <algorithm>

namespace kelvane::builder::broken {

namespace {

// Returns the first table with that exact name; the iterator is invalidated by any later erase in
// the same vector.
std::vector<jet::TableDefinition>::iterator findTable(std::vector<jet::TableDefinition>& tables,
                                                      const QString& name) {
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&](const jet::TableDefinition& t) { return t.name == name; });
    if (found == tables.end())
        throw Error(QStringLiteral("Нет таблицы %1").arg(name));
    return found;
}

std::size_t findColumn(const jet::TableDefinition& table, const QString& name) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].name == name)
            return i;
    }
    throw Error(QStringLiteral("В таблице %1 нет столбца %2").arg(table.name, name));
}

bool holdsText(jet::ColumnType type) {
    return type == jet::ColumnType::Text || type == jet::ColumnType::Memo;
}

// Ole always becomes NULL. For Text and Memo an integer becomes its decimal text, e.g. 42 becomes
// "42". For other types a text is parsed whole, so "42" becomes 42 while "4x" becomes NULL. Any
// other value is kept as is.
jet::Value converted(const jet::Value& value, jet::ColumnType type) {
    if (type == jet::ColumnType::Ole)
        return {};
    if (holdsText(type)) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            return QString::number(*number);
        return value;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        bool ok = false;
        const qlonglong number = text->toLongLong(&ok);
        return ok ? jet::Value{std::int64_t{number}} : jet::Value{};
    }
    return value;
}

} // namespace

void clearRows(std::vector<jet::TableDefinition>& tables, const QString& table) {
    findTable(tables, table)->rows.clear();
}

void keepFirstRows(std::vector<jet::TableDefinition>& tables, const QString& table,
                   std::size_t count) {
    auto& rows = findTable(tables, table)->rows;
    // A count at or above the row count leaves the table unchanged; a count of 0 empties it.
    if (rows.size() > count)
        rows.resize(count);
}

void replaceStoredTree(std::vector<jet::TableDefinition>& tables, const Node& root) {
    auto structura = findTable(tables, QStringLiteral("structura"));
    // All existing rows are replaced by one row, id 1, laid out as the two structura columns id
    // and tekst.
    structura->rows = {{std::int64_t{1}, storedTreeText(root)}};
}

void dropTable(std::vector<jet::TableDefinition>& tables, const QString& table) {
    tables.erase(findTable(tables, table));
}

void dropColumn(std::vector<jet::TableDefinition>& tables, const QString& table,
                const QString& column) {
    jet::TableDefinition& definition = *findTable(tables, table);
    const auto at = static_cast<std::ptrdiff_t>(findColumn(definition, column));
    definition.columns.erase(definition.columns.begin() + at);
    // Every row must hold at least at + 1 values, since the same position is erased from each.
    for (auto& row : definition.rows)
        row.erase(row.begin() + at);
}

void retypeColumn(std::vector<jet::TableDefinition>& tables, const QString& table,
                  const QString& column, jet::ColumnType type) {
    jet::TableDefinition& definition = *findTable(tables, table);
    const std::size_t at = findColumn(definition, column);
    definition.columns[at].type = type;
    for (auto& row : definition.rows)
        row[at] = converted(row[at], type);
}

} // namespace kelvane::builder::broken
