/*
 * Serialises a configuration tree as the binary node list of a tree-view component and wraps it,
 * as upper-case hex lines, in that component's text. A list is a little-endian int32 count of
 * top-level entries, always 1 here, followed by entries in pre-order. Each entry carries its child
 * count, so a reader can rebuild the nesting.
 */
#include "tools/builder/storedtree.h"

#include "store/treetext/cp1251.h"

#include <QtEndian>
#include <algorithm>

namespace kelvane::builder {

namespace {

void appendInt32(QByteArray& bytes, std::int32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void appendNodeEntry(QByteArray& bytes, const NodeEntry& entry) {
    const auto length = static_cast<std::int32_t>(entry.text.size());
    // Without an explicit size, Size is 25 + L + padding. Text "x" with no padding gives 26, and
    // the whole entry takes 4 + 24 + 1 + 1 = 30 bytes.
    appendInt32(bytes, entry.size.value_or(25 + length + entry.recordPadding));
    appendInt32(bytes, entry.imageIndex);
    appendInt32(bytes, entry.selectedIndex);
    appendInt32(bytes, entry.stateIndex);
    appendInt32(bytes, entry.overlayIndex);
    // The bit pattern is kept, so 4294967295 is written as -1.
    appendInt32(bytes, static_cast<std::int32_t>(entry.data));
    appendInt32(bytes, entry.children);
    // L is a single byte; appendEntries keeps names within 255 bytes so that it fits.
    bytes.append(static_cast<char>(length));
    bytes.append(entry.text);
    // Padding bytes are 0xEE and count towards the default Size.
    bytes.append(entry.recordPadding, '\xEE');
}

void appendEntries(QByteArray& bytes, const Node& node) {
    // SelectedIndex copies imageIndex; StateIndex, OverlayIndex and Data keep their defaults of
    // -1, -1 and 0.
    appendNodeEntry(bytes, {.text = cp1251::encode(node.name).left(255),
                            .children = static_cast<std::int32_t>(node.children.size()),
                            .imageIndex = node.imageIndex,
                            .selectedIndex = node.imageIndex});
    for (const Node& child : node.children)
        appendEntries(bytes, child);
}

// Hex pairs of the block in lines of 32 bytes, the last line closed by '}'.
QString hexLines(const QByteArray& bytes, const QByteArray& indent) {
    constexpr qsizetype BytesPerLine = 32;
    const QByteArray hex = bytes.toHex().toUpper();
    QByteArray text;
    text.reserve(hex.size() + (hex.size() / (2 * BytesPerLine) + 1) * (indent.size() + 3));
    // Thirty-two bytes make 64 hex digits per line. For example, 70 bytes give lines of 64, 64 and
    // 12 digits, and '}' ends only the last line.
    for (qsizetype at = 0; at < hex.size(); at += 2 * BytesPerLine) {
        text += indent;
        text += QByteArrayView(hex).sliced(at, std::min(2 * BytesPerLine, hex.size() - at));
        text += at + 2 * BytesPerLine < hex.size() ? "\r\n" : "}\r\n";
    }
    return QString::fromLatin1(text);
}

} // namespace

QByteArray int32Bytes(std::int32_t value) {
    QByteArray bytes;
    appendInt32(bytes, value);
    return bytes;
}

QByteArray encodeNodeEntry(const NodeEntry& entry) {
    QByteArray bytes;
    appendNodeEntry(bytes, entry);
    return bytes;
}

QByteArray encodeNodeList(const Node& root) {
    QByteArray bytes;
    appendInt32(bytes, 1);
    appendEntries(bytes, root);
    return bytes;
}

QString storedTreeText(const Node& root) {
    QString text = QStringLiteral("object TreeView1: TTreeView\r\n"
                                  "  Left = 0\r\n"
                                  "  Top = 0\r\n"
                                  "  Width = 281\r\n"
                                  "  Height = 652\r\n"
                                  "  Align = alClient\r\n"
                                  "  Color = clCream\r\n"
                                  "  Font.Charset = DEFAULT_CHARSET\r\n"
                                  "  Font.Height = -11\r\n"
                                  "  Font.Name = 'Tahoma'\r\n"
                                  "  Font.Style = []\r\n"
                                  "  HideSelection = False\r\n"
                                  "  Images = Form1.ImageList1\r\n"
                                  "  Indent = 19\r\n"
                                  "  ParentFont = False\r\n"
                                  "  ReadOnly = True\r\n"
                                  "  TabOrder = 0\r\n"
                                  "  Items.Data = {\r\n");
    // The hex lines continue the "Items.Data = {" line, indented four spaces, before the closing
    // end.
    text += hexLines(encodeNodeList(root), QByteArrayLiteral("    "));
    text += QStringLiteral("end\r\n");
    return text;
}

} // namespace kelvane::builder
