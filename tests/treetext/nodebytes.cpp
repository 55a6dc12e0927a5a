/*
 * Builds the tree texts the tests feed the parser: a TreeView1 object around given property lines,
 * and blocks written in hex.
 */
#include "tests/treetext/nodebytes.h"

namespace kelvane::test {

QByteArray hexBlock(const QByteArray& bytes) {
    QByteArray text = "{\n";
    // 32 bytes per line give the 64 uppercase digits per line.
    for (qsizetype at = 0; at < bytes.size(); at += 32)
        text += "    " + bytes.mid(at, 32).toHex().toUpper() + "\n";
    return text + "  }";
}

QByteArray treeText(const QByteArray& propertyLines) {
    return "object TreeView1: TTreeView\n" + propertyLines + "end\n";
}

} // namespace kelvane::test
