/*
 * Streams the stored tree text of the current tbstructura row into StringToComponent, converting
 * UTF-8 pieces to Windows-1251 only as the tokenizer asks for more.
 */
#include "store/treetext/loadtree.h"

#include "store/cursor.h"
#include "store/treetext/cp1251.h"
#include "store/treetext/stringtocomponent.h"

#include <memory>

namespace kelvane {

namespace {
constexpr int TextColumn = 1;
}

StoredTreeText readStoredTreeText(const Cursor& tbstructura) {
    const std::shared_ptr<Utf8Pieces> utf8 = tbstructura.readUtf8(TextColumn);
    const auto encoder = std::make_shared<cp1251::Utf8Encoder>();
    // A Windows-1251 text has no more bytes than its UTF-8.
    const auto size = static_cast<qsizetype>(utf8->size());
    // The captured shared pointers keep the reader and encoder alive inside the lambda. An empty
    // piece ends the text: the encoder flushes what it still holds and false stops the reading.
    return {[utf8, encoder](QByteArray& text) {
                const std::string_view piece = utf8->next();
                if (piece.empty()) {
                    encoder->finish(text);
                    return false;
                }
                encoder->add(piece, text);
                return true;
            },
            size};
}

void LoadTree(const Cursor& tbstructura, TreeViewTarget& tree) {
    if (tbstructura.recordCount() == 0)
        return;
    StoredTreeText text = readStoredTreeText(tbstructura);
    StringToComponent(std::move(text.pieces), text.size, tree);
}

} // namespace kelvane
