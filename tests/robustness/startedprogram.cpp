/*
 * Sets the import timeout, opens the database file, then starts the configuration with a callback
 * that loads the stored tree text into the view's tree.
 */
#include "tests/robustness/startedprogram.h"

#include "store/treetext/loadtree.h"

namespace kelvane::test {

StartedProgram::StartedProgram(const QString& databasePath,
                               std::chrono::milliseconds importTimeout) {
    configuration.database().setImportTimeout(importTimeout);
    configuration.open(databasePath);
    configuration.start([this](Cursor& tbstructura) { LoadTree(tbstructura, view.tree()); });
}

} // namespace kelvane::test
