#pragma once

#include "tools/jetwriter/tabledefinition.h"

#include <QString>
#include <vector>

namespace kelvane::jet {

// Writes a new Jet 4.0 file holding the tables, rows in the given order. Throws kelvane::Error
// with a clear message at the writer's limits (a value out of its column's range, a text longer
// than its column, too many columns, a file that cannot be written, ...).
void writeDatabase(const QString& path, const std::vector<TableDefinition>& tables);

} // namespace kelvane::jet
