#pragma once

#include "diagram/hitregions.h"
#include "navigation/headlessview.h"
#include "navigation/openedconfiguration.h"
#include "store/memtable.h"
#include "tests/navigation/fakes.h"
#include "tests/navigation/fixture.h"
#include "tests/support/errorrecorder.h"

namespace kelvane::test {

// A stored tree of `size` nodes whose first node has `firstChildren` children (as many as the size
// allows), the rest roots; only the counts matter to navigation.
inline StoredNodes treeOfSize(int size, int firstChildren = 3) {
    StoredNodes nodes;
    for (int i = 0; i < size; ++i)
        nodes.append(i == 0 || i > firstChildren ? -1 : 0, {}, 0, {});
    return nodes;
}

// The configuration over a fixture database with a headless view and fake drawing routines,
// opened as the window is built; start() then runs the first show. The view's tree has 100 nodes
// unless a test gives it another.
struct Harness {
    explicit Harness(const std::vector<KonfigRow>& rows)
        : base(rows) {
        view.tree().replaceNodes(treeOfSize(100));
        configuration.setRoutines(diagrams.routines());
        configuration.open(base.path());
    }
    void start() { configuration.start({}); }
    void run(const std::function<void()>& handler) { configuration.run(handler); }
    std::vector<qlonglong> historyColumn(int position) const {
        std::vector<qlonglong> values;
        const MemTable& table = configuration.history().MemNavig();
        for (int row = 0; row < table.recordCount(); ++row)
            values.push_back(table.value(row, position).toLongLong());
        return values;
    }
    std::int64_t currentId() const { return configuration.ADOTable1().fieldAsInteger(konfig::Id); }

    FixtureBase base;
    HeadlessView view;
    ErrorRecorder errors;
    mutable OpenedConfiguration configuration{view, errors};
    FakeDiagrams diagrams{configuration.ADOTable1(), configuration.navigator()};
    MemTable& memKordinat = configuration.diagrams().hitRegions().MemKordinat();
};

// A small consistent configuration: root, Общие with two classes, two metadata classes, and
// objects below them (num = pre-order index, id_parent = the parent's num).
inline std::vector<KonfigRow> smallConfiguration() {
    return {
        {0, 0, QStringLiteral("Конфигурация"), 0, 17},
        {1, 0, QStringLiteral("Общие"), 1, 2},
        {2, 1, QStringLiteral("Подсистемы"), 2, 0},
        {3, 1, QStringLiteral("Роли"), 8, 1},
        {4, 3, QStringLiteral("Администратор"), 9, 0},
        {5, 0, QStringLiteral("Справочники"), 43, 1},
        {6, 5, QStringLiteral("Номенклатура"), 44, 0},
        {7, 0, QStringLiteral("Планы cчетов"), 66, 0},
    };
}

} // namespace kelvane::test
