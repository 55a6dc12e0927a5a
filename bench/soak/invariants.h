#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace kelvane {

class Diagrams;
class HeadlessView;
class OpenedConfiguration;
class Surface;

namespace soak {

// The checks that must hold after every navigation step; each broken one adds a line to
// `problems`.
struct Invariants {
    // Ids of every konfigtree row: hit regions without a P marker must name one of them.
    std::unordered_set<std::int64_t> rowIds;
    // False once an entry was deleted since the history was last cleared.
    bool historyUnbroken = true;

    void check(OpenedConfiguration& configuration, const HeadlessView& view, QStringList& problems);

private:
    void checkSelection(OpenedConfiguration& configuration, const HeadlessView& view,
                        QStringList& problems);
    void checkRegions(Diagrams& diagrams, QStringList& problems);
    struct OutlinePoint {
        QPoint at;
        qlonglong id;
    };
    void checkOutlines(const Surface& surface, std::vector<OutlinePoint> points,
                       QStringList& problems);
    void checkHistory(OpenedConfiguration& configuration, QStringList& problems);
};

} // namespace soak
} // namespace kelvane
