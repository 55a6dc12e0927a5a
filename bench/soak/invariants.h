#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_set>

namespace kelvane {

class Diagrams;
class HeadlessView;
class OpenedConfiguration;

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
    void checkHistory(OpenedConfiguration& configuration, QStringList& problems);
};

} // namespace soak
} // namespace kelvane
