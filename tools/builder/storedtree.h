#pragma once

#include "tools/builder/configuration.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace kelvane::builder {

// A little-endian 32-bit integer, as a node list stores its counts and fields.
QByteArray int32Bytes(std::int32_t value);

// One entry of an Items.Data node list, field by field as stored.
struct NodeEntry {
    QByteArray text; // Windows-1251 bytes
    std::int32_t children = 0;
    std::int32_t imageIndex = 0;
    std::int32_t selectedIndex = 0;
    std::int32_t stateIndex = -1;
    std::int32_t overlayIndex = -1;
    std::uint32_t data = 0;
    std::optional<std::int32_t> size = std::nullopt; // the Size field; none writes 25 + L
    int recordPadding = 0; // bytes written after the text inside the record
};

// Size, the five fields, the child count, L and the text (and any padding).
QByteArray encodeNodeEntry(const NodeEntry& entry);

// The Items.Data node list of a tree with one root: entries depth-first in pre-order, each with
// Size 25 + L, ImageIndex = SelectedIndex = imageIndex, StateIndex and OverlayIndex -1, Data 0,
// the child count and the name in Windows-1251 (at most 255 bytes).
QByteArray encodeNodeList(const Node& root);

// The component text of TreeView1 holding that node list, as table structura stores it.
QString storedTreeText(const Node& root);

} // namespace kelvane::builder
