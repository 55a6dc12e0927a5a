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
    // The text (tens of megabytes for a large configuration) is converted and parsed a piece at a
    // time: neither it nor its conversion is ever held whole.
    const std::unique_ptr<Utf8Pieces> utf8 = tbstructura.readUtf8(TextColumn);
    cp1251::Utf8Encoder encoder;
    const auto pieces = [&](QByteArray& text) {
        const std::string_view piece = utf8->next();
        if (piece.empty()) {
            encoder.finish(text);
            return false;
        }
        encoder.add(piece, text);
        return true;
    };
    // A Windows-1251 text has no more bytes than its UTF-8.
    StringToComponent(pieces, static_cast<qsizetype>(utf8->size()), tree);
}

} // namespace kelvane
