#pragma once

#include <QByteArray>

namespace kelvane::test {

// The hex-pair form of a block as the text writes it: "{", lines of 64 digits, "}".
QByteArray hexBlock(const QByteArray& bytes);

// "object TreeView1: TTreeView", the given property lines, "end".
QByteArray treeText(const QByteArray& propertyLines);

} // namespace kelvane::test
