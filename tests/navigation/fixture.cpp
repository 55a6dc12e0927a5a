/*
 * Writes the fixture's Baza.mdb with the given konfigtree rows and a stored tree whose only node
 * is the root Конфигурация.
 */
#include "tests/navigation/fixture.h"

#include "tools/builder/storedtree.h"

namespace kelvane::test {

FixtureBase::FixtureBase(const std::vector<KonfigRow>& rows) {
    builder::Node root;
    root.name = QStringLiteral("Конфигурация");
    writeSqliteBaza(path(), rows, builder::storedTreeText(root), {});
}

} // namespace kelvane::test
