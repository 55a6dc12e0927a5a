#include "store/treetext/stringtocomponent.h"

#include "store/treetext/parsecomponenttext.h"
#include "store/treetext/treeviewapplier.h"

namespace kelvane {

void StringToComponent(QByteArray text, TreeViewTarget& tree) {
    const ComponentObject root = ParseComponentText(text);
    text = QByteArray();
    TreeViewApplier(tree).apply(root);
}

} // namespace kelvane
