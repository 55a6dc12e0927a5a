#pragma once

#include "store/treetext/texttokenizer.h"

namespace kelvane {

class Cursor;
class TreeViewTarget;

// The stored tree text of the current row of tbstructura (column 1), converted to Windows-1251
// as it is read, in pieces for the tokenizer; `size` bounds its size.
struct StoredTreeText {
    TextPieces pieces;
    qsizetype size = 0;
};
StoredTreeText readStoredTreeText(const Cursor& tbstructura);

// Fills the tree view from the stored tree text, given to StringToComponent a piece at a time:
// neither the text nor its conversion (tens of megabytes for a large configuration) is ever held
// whole. Does nothing when the table has no rows; every error propagates.
void LoadTree(const Cursor& tbstructura, TreeViewTarget& tree);

} // namespace kelvane
