/*
 * Implements the compact node store. Parent links, text end offsets, look indexes and data words
 * sit in parallel vectors, and the texts sit in one byte buffer. Looks are interned through a hash
 * map, so equal looks share one entry. The shape queries walk the list and rely on its pre-order
 * layout.
 */
#include "store/treetext/storednodes.h"

#include "store/error.h"
#include "store/treetext/cp1251.h"

#include <functional>

namespace kelvane {

// Folds the four fields together with a multiplier, so equal looks hash equally and differing
// field orders usually do not.
std::size_t StoredNodes::LookHash::operator()(const NodeLook& look) const {
    std::size_t hash = std::hash<std::int32_t>()(look.imageIndex);
    for (const std::int32_t field : {look.selectedIndex, look.stateIndex, look.overlayIndex})
        hash = hash * 1000003u ^ std::hash<std::int32_t>()(field);
    return hash;
}

void StoredNodes::reserve(std::size_t nodes, std::size_t textBytes) {
    parents_.reserve(nodes);
    textEnds_.reserve(nodes);
    lookOf_.reserve(nodes);
    data_.reserve(nodes);
    texts_.reserve(static_cast<qsizetype>(textBytes));
}

void StoredNodes::squeeze() {
    parents_.shrink_to_fit();
    textEnds_.shrink_to_fit();
    lookOf_.shrink_to_fit();
    data_.shrink_to_fit();
    texts_.squeeze();
}

void StoredNodes::clear() {
    *this = StoredNodes();
}

void StoredNodes::append(int parent, const NodeLook& look, std::uint32_t data,
                         QByteArrayView text) {
    // Accepting only -1 or an earlier node keeps the list in pre-order, which depth, childCount
    // and descendants rely on.
    if (parent < -1 || parent >= size())
        throw Error(QStringLiteral("Неверная ссылка на родительский узел у узла %1").arg(size()));
    // A look already seen returns its existing index. A new look gets the next index and is stored
    // once in looks_.
    const auto [found, added] = lookIndex_.try_emplace(look, looks_.size());
    if (added)
        looks_.push_back(look);
    texts_.append(text);
    parents_.push_back(parent);
    textEnds_.push_back(static_cast<std::uint32_t>(texts_.size()));
    lookOf_.push_back(found->second);
    data_.push_back(data);
}

QByteArrayView StoredNodes::textBytes(int node) const {
    const auto at = static_cast<std::size_t>(node);
    // Node i's text spans textEnds_[i - 1] .. textEnds_[i], and node 0 starts at 0.
    const std::uint32_t begin = at == 0 ? 0 : textEnds_[at - 1];
    return QByteArrayView(texts_).sliced(begin, textEnds_[at] - begin);
}

QString StoredNodes::text(int node) const {
    const QByteArrayView bytes = textBytes(node);
    return cp1251::decode(bytes.data(), bytes.size());
}

int StoredNodes::depth(int node) const {
    int steps = 0;
    for (int at = parent(node); at >= 0; at = parent(at))
        ++steps;
    return steps;
}

int StoredNodes::childCount(int node) const {
    int count = 0;
    // The scan stops at the first later node whose parent lies before `node`, since in pre-order
    // that node is outside the subtree. With parents [-1,0,1,0,-1], node 0 has two children and
    // three descendants.
    for (int at = node + 1; at < size() && parent(at) >= node; ++at)
        count += parent(at) == node ? 1 : 0;
    return count;
}

int StoredNodes::descendants(int node) const {
    int at = node + 1;
    while (at < size() && parent(at) >= node)
        ++at;
    return at - node - 1;
}

} // namespace kelvane
