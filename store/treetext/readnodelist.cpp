#include "store/treetext/readnodelist.h"

#include "store/error.h"

#include <algorithm>

namespace kelvane {

namespace {

// A record holds five 32-bit fields, the child count and the text length byte before the text.
constexpr std::int32_t FixedRecordSize = 25;
constexpr std::int32_t MaxRecordSize = 280;

[[noreturn]] void streamReadError() {
    throw Error(QStringLiteral("Stream read error"));
}

std::int32_t int32At(const unsigned char* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

class NodeListDecoder {
public:
    NodeListDecoder(const QByteArray& block, StoredNodes& nodes)
        : p_(reinterpret_cast<const unsigned char*>(block.constData()))
        , end_(p_ + block.size())
        , nodes_(nodes) {}

    void run() {
        std::int32_t roots = std::max(readInt32(), 0);
        // One entry per open level: the node and how many of its children are still to come.
        struct Level {
            int node;
            std::int32_t remaining;
        };
        std::vector<Level> levels;
        for (;;) {
            int parent = -1;
            if (!levels.empty()) {
                Level& level = levels.back();
                if (level.remaining == 0) {
                    levels.pop_back();
                    continue;
                }
                --level.remaining;
                parent = level.node;
            } else {
                if (roots == 0)
                    break;
                --roots;
            }
            const std::int32_t children = readNode(parent);
            if (children > 0)
                levels.push_back({nodes_.size() - 1, children});
        }
    }

private:
    std::int32_t readInt32() {
        if (end_ - p_ < 4)
            streamReadError();
        const std::int32_t value = int32At(p_);
        p_ += 4;
        return value;
    }

    // Reads one record, appends its node and returns its declared child count.
    std::int32_t readNode(int parent) {
        const std::int32_t size = readInt32();
        if (size < FixedRecordSize || size > MaxRecordSize || end_ - p_ < size)
            streamReadError();
        const int length = p_[24];
        if (FixedRecordSize + length > size)
            streamReadError();
        const NodeLook look{int32At(p_), int32At(p_ + 4), int32At(p_ + 8), int32At(p_ + 12)};
        const std::int32_t children = int32At(p_ + 20);
        nodes_.append(parent, look, static_cast<std::uint32_t>(int32At(p_ + 16)),
                      QByteArrayView(p_ + 25, length));
        p_ += size;
        return children;
    }

    const unsigned char* p_;
    const unsigned char* end_;
    StoredNodes& nodes_;
};

} // namespace

void ReadNodeListInto(const QByteArray& block, StoredNodes& nodes) {
    nodes.clear();
    // Bounds of what the block holds, given back once it is read.
    nodes.reserve(static_cast<std::size_t>(block.size() / (4 + FixedRecordSize)),
                  static_cast<std::size_t>(block.size()));
    try {
        NodeListDecoder(block, nodes).run();
    } catch (const Error&) {
        nodes.squeeze();
        throw;
    }
    nodes.squeeze();
}

StoredNodes ReadNodeList(const QByteArray& block) {
    StoredNodes nodes;
    ReadNodeListInto(block, nodes);
    return nodes;
}

} // namespace kelvane
