/*
 * Writes the tables through a fresh DatabaseWriter, which keeps the default inline usage-map
 * limit.
 */
#include "tools/jetwriter/jetwriter.h"

#include "tools/jetwriter/databasewriter.h"

namespace kelvane::jet {

void writeDatabase(const QString& path, const std::vector<TableDefinition>& tables) {
    DatabaseWriter().write(path, tables);
}

} // namespace kelvane::jet
