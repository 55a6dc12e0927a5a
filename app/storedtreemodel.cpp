/*
 * Turns a flat pre-order node list with parent indexes into a child index. setNodes counting-sorts
 * the nodes by parent into children_, with firstChild_ offsets where slot 0 holds the roots and
 * slot i+1 the children of node i, and records each node's row among its siblings. index() takes
 * the parent's children span and stores the child's absolute index as internalId, and parent()
 * goes back through nodes_.parent. data() gives the text, the icon and the raw look and data
 * roles.
 */
#include "app/storedtreemodel.h"

namespace kelvane {

StoredTreeModel::StoredTreeModel(QObject* parent)
    : QAbstractItemModel(parent) {}

void StoredTreeModel::setNodes(StoredNodes nodes) {
    const auto count = static_cast<std::size_t>(nodes.size());
    // Counting sort of the nodes by parent (the roots first), keeping pre-order within a parent.
    std::vector<int> firstChild(count + 2, 0);
    for (int i = 0; i < nodes.size(); ++i)
        ++firstChild[static_cast<std::size_t>(nodes.parent(i)) + 2];
    for (std::size_t i = 1; i < firstChild.size(); ++i)
        firstChild[i] += firstChild[i - 1];
    std::vector<int> rows(count);
    std::vector<int> children(count);
    // The write cursor of each slot starts at that slot's first position.
    std::vector<int> next(firstChild.begin(), firstChild.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(nodes.parent(static_cast<int>(i)) + 1);
        // A node's row is its place among its siblings in pre-order; in the example above node 3
        // is root row 1.
        rows[i] = next[slot] - firstChild[slot];
        children[static_cast<std::size_t>(next[slot]++)] = static_cast<int>(i);
    }
    // Everything is computed before the reset begins, so the view never sees a half-built state; a
    // throw above leaves the model unchanged.
    beginResetModel();
    nodes_ = std::move(nodes);
    rows_ = std::move(rows);
    children_ = std::move(children);
    firstChild_ = std::move(firstChild);
    endResetModel();
}

void StoredTreeModel::clear() {
    // An empty list leaves firstChild_ as two zeros, so there are no roots.
    setNodes({});
}

void StoredTreeModel::setImages(ImageList images) {
    // The icons of every branch change; the list is set once while the tree is loaded.
    beginResetModel();
    images_ = std::move(images);
    endResetModel();
}

QModelIndex StoredTreeModel::indexOfAbsolute(int absolute) const {
    if (absolute < 0 || absolute >= nodeCount())
        return {};
    // The row comes from rows_, so this lookup scans no siblings.
    return createIndex(rows_[static_cast<std::size_t>(absolute)], 0,
                       static_cast<quintptr>(absolute));
}

int StoredTreeModel::absoluteIndex(const QModelIndex& index) {
    // The invalid index gives -1, which childrenOf maps to slot 0, the roots.
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

std::span<const int> StoredTreeModel::childrenOf(int absolute) const {
    // Only the state before the first setNodes has no offsets at all.
    if (firstChild_.empty())
        return {};
    const auto slot = static_cast<std::size_t>(absolute + 1);
    return std::span<const int>(children_).subspan(
        static_cast<std::size_t>(firstChild_[slot]),
        static_cast<std::size_t>(firstChild_[slot + 1] - firstChild_[slot]));
}

QModelIndex StoredTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // The tree has a single column; any other column or parent gets the invalid index.
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const std::span<const int> siblings = childrenOf(absoluteIndex(parent));
    if (row >= static_cast<int>(siblings.size()))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(siblings[static_cast<std::size_t>(row)]));
}

QModelIndex StoredTreeModel::parent(const QModelIndex& child) const {
    const int absolute = absoluteIndex(child);
    if (absolute < 0)
        return {};
    // A root's parent is -1, for which indexOfAbsolute returns the invalid index.
    return indexOfAbsolute(nodes_.parent(absolute));
}

int StoredTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(childrenOf(absoluteIndex(parent)).size());
}

int StoredTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QIcon StoredTreeModel::iconOf(const NodeLook& look) const {
    QIcon icon = images_(look.imageIndex);
    // A distinct selected image is added as the icon's Selected mode at every size it has.
    if (look.selectedIndex != look.imageIndex) {
        const QIcon selected = images_(look.selectedIndex);
        for (const QSize& size : selected.availableSizes())
            icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    }
    return icon;
}

QVariant StoredTreeModel::data(const QModelIndex& index, int role) const {
    const int absolute = absoluteIndex(index);
    if (absolute < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return nodes_.text(absolute);
    case Qt::DecorationRole:
        // Without an image list, nodes show no icon.
        return images_ ? QVariant(iconOf(nodes_.look(absolute))) : QVariant();
    case ImageIndexRole:
        return nodes_.look(absolute).imageIndex;
    case SelectedIndexRole:
        return nodes_.look(absolute).selectedIndex;
    case DataWordRole:
        return static_cast<qulonglong>(nodes_.data(absolute));
    default:
        return {};
    }
}

Qt::ItemFlags StoredTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Leaves are marked so that the view draws no expand indicator for them.
    if (childrenOf(absoluteIndex(index)).empty())
        result |= Qt::ItemNeverHasChildren;
    return result;
}

} // namespace kelvane
