/*
 * Writes the table definitions to path, as an SQLite file when format is Sqlite and as a Jet
 * database for any other format value.
 */
#include "tools/builder/configuration.h"
#include "tools/builder/sqlitewriter.h"
#include "tools/jetwriter/jetwriter.h"

namespace kelvane::builder {

void writeTables(const QString& path, const std::vector<jet::TableDefinition>& tables,
                 Format format) {
    if (format == Format::Sqlite)
        writeSqlite(path, tables);
    else
        jet::writeDatabase(path, tables);
}

} // namespace kelvane::builder
