/*
 * Rebuilds a pre-order node list with each sibling group reordered by locale-aware text. A
 * counting sort by parent first lays every node's children out in one array, grouped per parent.
 * Each group is then stable-sorted by its decoded texts. Finally an explicit stack walks the
 * groups and appends the nodes in the new pre-order, with parent indexes remapped to positions in
 * the new list.
 */
#include "store/treetext/sortnodes.h"

#include <algorithm>

namespace kelvane {

StoredNodes sortNodesByText(const StoredNodes& nodes) {
    const int count = nodes.size();
    // The children of every node in one array, the roots first: node i's children are
    // order[first[i + 1] .. first[i + 2]), each group sorted by text.
    std::vector<int> first(static_cast<std::size_t>(count) + 2, 0);
    // Root counts go to slot 1 and node p's counts go to slot p + 2. With parents [-1, 0, 0], the
    // counts [0,1,2,0,0] give prefix sums [0,1,3,3,3]: the roots occupy [0,1) and node 0's
    // children occupy [1,3).
    for (int i = 0; i < count; ++i)
        ++first[static_cast<std::size_t>(nodes.parent(i)) + 2];
    for (std::size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    std::vector<int> order(static_cast<std::size_t>(count));
    {
        // next[g] is where group g writes its next member. Filling it in list order keeps siblings
        // in their original order before the sort.
        std::vector<int> next(first.begin(), first.end() - 1);
        for (int i = 0; i < count; ++i)
            order[static_cast<std::size_t>(next[static_cast<std::size_t>(nodes.parent(i)) + 1]++)] =
                i;
    }
    std::vector<QString> texts;
    std::vector<int> members;
    std::vector<int> positions;
    for (std::size_t group = 0; group + 1 < first.size(); ++group) {
        const auto begin = order.begin() + first[group];
        const auto end = order.begin() + first[group + 1];
        // Groups of fewer than two nodes are already sorted.
        if (end - begin < 2)
            continue;
        // Each text decoded once; the stable sort keeps equal texts in list order.
        texts.clear();
        for (auto at = begin; at != end; ++at)
            texts.push_back(nodes.text(*at));
        members.assign(begin, end);
        positions.resize(texts.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i] = static_cast<int>(i);
        // The positions are sorted instead of the node indexes, so each comparison reads a decoded
        // text rather than decoding again.
        std::stable_sort(positions.begin(), positions.end(), [&texts](int a, int b) {
            return QString::localeAwareCompare(texts[static_cast<std::size_t>(a)],
                                               texts[static_cast<std::size_t>(b)]) < 0;
        });
        for (std::size_t i = 0; i < positions.size(); ++i)
            *(begin + static_cast<std::ptrdiff_t>(i)) =
                members[static_cast<std::size_t>(positions[i])];
    }

    StoredNodes sorted;
    sorted.reserve(static_cast<std::size_t>(count), 0);
    struct Level {
        int parent; // index in `sorted`, -1 for the roots
        int next;   // positions in `order`
        int end;
    };
    // The walk starts with the group of roots. Each level records the new index of its parent and
    // the part of `order` still to emit.
    std::vector<Level> levels{{-1, first[0], first[1]}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.end) {
            levels.pop_back();
            continue;
        }
        const int old = order[static_cast<std::size_t>(level.next++)];
        const int parent = level.parent;
        sorted.append(parent, nodes.look(old), nodes.data(old), nodes.textBytes(old));
        const auto slot = static_cast<std::size_t>(old) + 1;
        // Node old's children are group old + 1, that is first[old + 1] .. first[old + 2]. Pushing
        // that group makes them follow their parent at once, which keeps the output in pre-order.
        if (first[slot] != first[slot + 1])
            levels.push_back({sorted.size() - 1, first[slot], first[slot + 1]});
    }
    return sorted;
}

} // namespace kelvane
