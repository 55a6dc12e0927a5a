/*
 * Tests ReadNodeList and StoredNodes on the node block, which is an int32 root count followed by
 * node records in pre-order, each with its own child count. The tests check the parent, depth,
 * child and descendant links derived from that order, the bounds on a record's stored size, and
 * counts and trailing bytes. They also check that a cut block throws "Stream read error" yet keeps
 * the nodes already read, and a chain a million levels deep.
 */
#include "store/error.h"
#include "store/treetext/readnodelist.h"
#include "tests/treetext/nodebytes.h"
#include "tests/treetext/qtprinters.h"
#include "tools/builder/storedtree.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using builder::encodeNodeEntry;
using builder::int32Bytes;
using builder::NodeEntry;

// The message of the thrown Error, or "no error" so that a block that reads is told apart from any
// expected message.
QString errorOf(const QByteArray& block) {
    try {
        ReadNodeList(block);
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

TEST(ReadNodeList, ExampleBlock) {
    const QByteArray block = QByteArray::fromHex("01000000"
                                                 "1A000000"
                                                 "05000000"
                                                 "06000000"
                                                 "FFFFFFFF"
                                                 "FEFFFFFF"
                                                 "FFFFFFFF"
                                                 "01000000"
                                                 "0141"
                                                 "1B000000"
                                                 "00000000"
                                                 "00000000"
                                                 "00000000"
                                                 "00000000"
                                                 "2A000000"
                                                 "00000000"
                                                 "024243");
    // The first node's child count of one makes the second record its child, which parent(1) == 0
    // and depth(1) == 1 confirm.
    const StoredNodes nodes = ReadNodeList(block);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.text(0), "A");
    EXPECT_EQ(nodes.look(0), (NodeLook{5, 6, -1, -2}));
    EXPECT_EQ(nodes.data(0), 0xFFFFFFFFu);
    EXPECT_EQ(nodes.parent(0), -1);
    EXPECT_EQ(nodes.childCount(0), 1);
    EXPECT_EQ(nodes.descendants(0), 1);
    EXPECT_EQ(nodes.text(1), "BC");
    EXPECT_EQ(nodes.look(1), (NodeLook{0, 0, 0, 0}));
    EXPECT_EQ(nodes.data(1), 42u);
    EXPECT_EQ(nodes.parent(1), 0);
    EXPECT_EQ(nodes.depth(1), 1);
}

// Pre-order over two roots: R1(a(b), c), R2.
TEST(ReadNodeList, PreOrderLinks) {
    const QByteArray block = int32Bytes(2) + encodeNodeEntry({"R1", 2}) +
                             encodeNodeEntry({"a", 1}) + encodeNodeEntry({"b"}) +
                             encodeNodeEntry({"c"}) + encodeNodeEntry({"R2"});
    const StoredNodes nodes = ReadNodeList(block);
    ASSERT_EQ(nodes.size(), 5);
    struct Expected {
        const char* text;
        int parent, depth, childCount, descendants;
    };
    // Children follow their parent in pre-order: R1 counts a and c as children and b below a, so
    // it has three descendants, while R2 after c is a second root.
    const Expected expected[] = {{"R1", -1, 0, 2, 3},
                                 {"a", 0, 1, 1, 1},
                                 {"b", 1, 2, 0, 0},
                                 {"c", 0, 1, 0, 0},
                                 {"R2", -1, 0, 0, 0}};
    for (int i = 0; i < nodes.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(nodes.text(i), e.text) << i;
        EXPECT_EQ(nodes.parent(i), e.parent) << i;
        EXPECT_EQ(nodes.depth(i), e.depth) << i;
        EXPECT_EQ(nodes.childCount(i), e.childCount) << i;
        EXPECT_EQ(nodes.descendants(i), e.descendants) << i;
    }
}

TEST(StoredNodes, KeepsEachNodesFieldsAndRefusesForwardParents) {
    StoredNodes nodes;
    const NodeLook looks[] = {{1, 2, -1, -1}, {1, 2, 3, 4}, {1, 2, -1, -1}, {-7, 2'000'000'000}};
    const QByteArray texts[] = {"", "\xC0\xE1\xE2", QByteArray(255, 'x'), "z"};
    // Parent i - 1 builds a chain: -1 makes node 0 a root, and each later node hangs below the one
    // before.
    for (int i = 0; i < 4; ++i)
        nodes.append(i - 1, looks[i], 0xFFFFFFF0u + static_cast<std::uint32_t>(i), texts[i]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(nodes.look(i), looks[i]) << i;
        // textBytes keeps the stored bytes, including an empty text and 255 bytes, while text
        // converts them.
        EXPECT_EQ(nodes.textBytes(i).toByteArray(), texts[i]) << i;
        EXPECT_EQ(nodes.data(i), 0xFFFFFFF0u + static_cast<std::uint32_t>(i)) << i;
    }
    EXPECT_EQ(nodes.text(1), QStringLiteral("Абв"));
    // A parent must be -1 or an earlier index: -2, the node's own index 4 and a later index 5 are
    // all refused, and the size stays 4.
    for (const int parent : {-2, 4, 5})
        EXPECT_THROW(nodes.append(parent, {}, 0, "x"), Error) << parent;
    EXPECT_EQ(nodes.size(), 4);
}

TEST(ReadNodeList, RecordSizes) {
    struct Case {
        const char* what;
        NodeEntry entry;
        QString error; // empty when the record reads
    };
    // A record's stored size must be at least 25 plus its text length and at most 280. Bytes
    // beyond the fields are padding that is skipped. For "abc", 27 falls below 28 and fails, while
    // 280 with 252 padding bytes reads.
    const Case cases[] = {
        {"25 + L", {"abc"}, {}},
        {"280 with padding", {"abc", 0, 0, 0, -1, -1, 0, 280, 280 - 28}, {}},
        {"281", {"abc", 0, 0, 0, -1, -1, 0, 281, 281 - 28}, "Stream read error"},
        {"below 25 + L", {"abc", 0, 0, 0, -1, -1, 0, 27, 0}, "Stream read error"},
        {"below 25", {"", 0, 0, 0, -1, -1, 0, 24, 0}, "Stream read error"},
        {"negative", {"", 0, 0, 0, -1, -1, 0, -100, 0}, "Stream read error"},
        {"255-byte text", {QByteArray(255, '\xC0')}, {}},
    };
    for (const Case& c : cases) {
        // A second root after the record shows that exactly 4 + Size bytes were consumed.
        const QByteArray block =
            int32Bytes(2) + encodeNodeEntry(c.entry) + encodeNodeEntry({"next"});
        if (!c.error.isEmpty()) {
            EXPECT_EQ(errorOf(block), c.error) << c.what;
            continue;
        }
        const StoredNodes nodes = ReadNodeList(block);
        ASSERT_EQ(nodes.size(), 2) << c.what;
        EXPECT_EQ(nodes.textBytes(0).toByteArray(), c.entry.text) << c.what;
        EXPECT_EQ(nodes.text(1), "next") << c.what;
    }
    // Each stored byte of the text becomes one character, so 255 bytes give 255 characters.
    EXPECT_EQ(ReadNodeList(int32Bytes(1) + encodeNodeEntry({QByteArray(255, '\xC0')})).text(0),
              QString(255, QChar(0x0410)));
}

TEST(ReadNodeList, CountsAndTrailingBytes) {
    // A count of zero or below reads no nodes, even when a record follows.
    EXPECT_TRUE(ReadNodeList(int32Bytes(0)).empty());
    EXPECT_TRUE(ReadNodeList(int32Bytes(-1) + encodeNodeEntry({"x"})).empty());
    // A negative child count is a leaf: the next entry is the second root.
    const StoredNodes nodes = ReadNodeList(int32Bytes(2) + encodeNodeEntry({"a", -5}) +
                                           encodeNodeEntry({"b"}) + "trailing bytes");
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.parent(1), -1);
}

// Truncations at each point throw, and every node completely read is kept.
TEST(ReadNodeList, EndsEarlyKeepingWhatWasRead) {
    const QByteArray full = int32Bytes(1) + encodeNodeEntry({"root", 3}) + encodeNodeEntry({"a"}) +
                            encodeNodeEntry({"b"}) + encodeNodeEntry({"c"});
    struct Case {
        qsizetype length;
        int nodesRead;
    };
    // One record for a one-byte text: 4 size bytes, 25 fixed bytes and 1 text byte, 30 in all. The
    // count plus the record for "root" is 4 + 4 + 25 + 4 = 37 bytes, which holds exactly one node.
    const qsizetype record = 4 + 25 + 1;
    for (const auto [length, nodesRead] :
         {Case{0, 0}, Case{3, 0}, Case{4, 0}, Case{10, 0}, Case{4 + 4 + 25 + 4, 1},
          Case{4 + 4 + 25 + 4 + record, 2}, Case{full.size() - 1, 3}}) {
        StoredNodes nodes;
        EXPECT_THROW(ReadNodeListInto(full.left(length), nodes), Error) << length;
        EXPECT_EQ(errorOf(full.left(length)), "Stream read error") << length;
        ASSERT_EQ(nodes.size(), nodesRead) << length;
        if (nodesRead > 0) {
            // Every node read after the root is its child, so the root's counts equal the nodes
            // read minus one.
            EXPECT_EQ(nodes.childCount(0), nodesRead - 1);
            EXPECT_EQ(nodes.descendants(0), nodesRead - 1);
        }
    }
}

TEST(ReadNodeList, MillionNestedNodes) {
    constexpr int Count = 1'000'000;
    QByteArray block = int32Bytes(1);
    const QByteArray inner = encodeNodeEntry({"n", 1});
    // Reserving the whole block up front avoids growing it a million times.
    block.reserve(4 + inner.size() * Count);
    for (int i = 0; i + 1 < Count; ++i)
        block += inner;
    block += encodeNodeEntry({"leaf"});
    const StoredNodes nodes = ReadNodeList(block);
    // Each node has child count one, so the chain is a million levels deep; the read must finish
    // with the depth, descendant count and last parent intact.
    ASSERT_EQ(nodes.size(), Count);
    EXPECT_EQ(nodes.descendants(0), Count - 1);
    EXPECT_EQ(nodes.depth(Count - 1), Count - 1);
    EXPECT_EQ(nodes.parent(Count - 1), Count - 2);
    EXPECT_EQ(nodes.text(Count - 1), "leaf");
}

} // namespace
} // namespace kelvane
