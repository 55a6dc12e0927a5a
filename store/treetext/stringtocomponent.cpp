/*
 * Parses the whole text into a ComponentObject before applying it with TreeViewApplier, so a
 * syntax error leaves the tree view untouched.
 */
#include "store/treetext/stringtocomponent.h"

#include "store/treetext/parsecomponenttext.h"
#include "store/treetext/treeviewapplier.h"

namespace kelvane {

void StringToComponent(const QByteArray& text, TreeViewTarget& tree) {
    const ComponentObject root = ParseComponentText(text);
    TreeViewApplier(tree).apply(root);
}

void StringToComponent(TextPieces pieces, qsizetype size, TreeViewTarget& tree) {
    const ComponentObject root = ParseComponentText(std::move(pieces), size);
    TreeViewApplier(tree).apply(root);
}

} // namespace kelvane
