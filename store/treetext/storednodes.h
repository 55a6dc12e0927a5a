#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kelvane {

// The four picture indexes of a stored node; few distinct ones serve a whole tree.
struct NodeLook {
    std::int32_t imageIndex = 0;
    std::int32_t selectedIndex = 0;
    std::int32_t stateIndex = -1;
    std::int32_t overlayIndex = -1;

    friend bool operator==(const NodeLook&, const NodeLook&) = default;
};

// The nodes of the stored navigation tree as a flat pre-order list: a node's position is its
// absolute pre-order index and its subtree follows it. Only the parent links are kept; the
// rest of the shape follows from them. Compact for trees of millions of nodes: the texts lie in
// one buffer as Windows-1251 bytes, decoded when asked for, and each distinct look is kept once.
class StoredNodes {
public:
    int size() const { return static_cast<int>(parents_.size()); }
    bool empty() const { return parents_.empty(); }
    void reserve(std::size_t nodes, std::size_t textBytes);
    // Gives back the room reserved beyond the nodes appended.
    void squeeze();
    void clear();

    // Appends the node after the last one. Throws kelvane::Error when `parent` is not -1 or an
    // earlier node.
    void append(int parent, const NodeLook& look, std::uint32_t data, QByteArrayView text);

    int parent(int node) const { return parents_[static_cast<std::size_t>(node)]; }
    QString text(int node) const; // decoded from Windows-1251
    QByteArrayView textBytes(int node) const;
    const NodeLook& look(int node) const { return looks_[lookOf_[static_cast<std::size_t>(node)]]; }
    std::uint32_t data(int node) const { return data_[static_cast<std::size_t>(node)]; }

    // Derived by walking the list: the steps up to a root, and the direct children and all nodes
    // of the subtree below a node (which are the nodes after it whose parent is it or below it).
    int depth(int node) const;
    int childCount(int node) const;
    int descendants(int node) const;

private:
    struct LookHash {
        std::size_t operator()(const NodeLook& look) const;
    };

    std::vector<std::int32_t> parents_;
    // The end of each node's text in texts_; a text block of a stored tree is far below 4 GiB.
    std::vector<std::uint32_t> textEnds_;
    QByteArray texts_;
    std::vector<std::uint32_t> lookOf_; // index in looks_
    std::vector<std::uint32_t> data_;
    std::vector<NodeLook> looks_;
    std::unordered_map<NodeLook, std::uint32_t, LookHash> lookIndex_;
};

} // namespace kelvane
