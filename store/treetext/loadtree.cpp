#include "store/treetext/loadtree.h"

#include "store/cursor.h"
#include "store/treetext/cp1251.h"
#include "store/treetext/stringtocomponent.h"

namespace kelvane {

namespace {
constexpr int TextColumn = 1;
}

void LoadTree(const Cursor& tbstructura, TreeViewTarget& tree) {
    if (tbstructura.recordCount() == 0)
        return;
    QByteArray text;
    tbstructura.readUtf8(TextColumn,
                         [&text](std::string_view utf8) { text = cp1251::encodeUtf8(utf8); });
    StringToComponent(std::move(text), tree);
}

} // namespace kelvane
