/*
 * Tests that StringToComponent parses a tree-view text and applies it to a RecordingTreeView,
 * whose log records each property set, update bracket and node replacement as a line of text, and
 * that DeferredTreeView can hold those calls and replay them on another target. Texts are built
 * with treeText and hexBlock, and node blocks with the builder's int32Bytes and encodeNodeEntry.
 * The cases pin down the order of application: plain properties as read, the node list inside
 * beginUpdate and endUpdate, and references only after the last property. They also cover what
 * survives a failure: properties applied before a reading error stay, while a syntax error applies
 * nothing.
 */
#include "store/error.h"
#include "store/treetext/deferredtreeview.h"
#include "store/treetext/recordingtreeview.h"
#include "store/treetext/stringtocomponent.h"
#include "tests/treetext/nodebytes.h"
#include "tests/treetext/qtprinters.h"
#include "tools/builder/storedtree.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using builder::encodeNodeEntry;
using builder::int32Bytes;
using test::hexBlock;
using test::treeText;

// Applies the text; returns the error message, empty on success.
QString apply(const QByteArray& text, RecordingTreeView& tree) {
    // A failure arrives as a thrown Error, and whatever the tree took before it stays in its log
    // for the caller to check.
    try {
        StringToComponent(text, tree);
    } catch (const Error& error) {
        return error.message();
    }
    // An empty string means success, so a case that expects no error compares equal to a
    // default-constructed message.
    return {};
}

// Node texts in stored index order, so that a test can compare the whole list in one expectation.
QStringList texts(const StoredNodes& nodes) {
    QStringList list;
    for (int i = 0; i < nodes.size(); ++i)
        list.append(nodes.text(i));
    return list;
}

// One root "A" whose child count is one, followed by "BC" as its child; the root count of 1 covers
// only "A".
const QByteArray twoNodes = int32Bytes(1) + encodeNodeEntry({"A", 1}) + encodeNodeEntry({"BC"});

TEST(StringToComponent, StoredTreeText) {
    RecordingTreeView tree;
    const QString error = apply(treeText("  Left = 0\n"
                                         "  Align = alClient\n"
                                         "  Color = clCream\n"
                                         "  Font.Charset = DEFAULT_CHARSET\n"
                                         "  Font.Style = []\n"
                                         "  Images = Form1.ImageList1\n"
                                         "  ReadOnly = True\n"
                                         "  Items.Data = " +
                                         hexBlock(twoNodes) + "\n"),
                                tree);
    EXPECT_EQ(error, QString());
    // Named colours and charsets are logged as numbers, and Items.Data becomes the update bracket
    // around one replacement of two nodes. Images was read before Items.Data yet comes last,
    // because references are applied after the final property.
    EXPECT_EQ(tree.log(),
              QStringList({"Left = 0", "Align = alClient", "Color = $00f0fbff", "Font.Charset = 1",
                           "Font.Style = []", "ReadOnly = True", "beginUpdate", "replaceNodes 2",
                           "endUpdate", "Images = Form1.ImageList1"}));
    EXPECT_EQ(texts(tree.nodes()), QStringList({"A", "BC"}));
    EXPECT_EQ(tree.nodes().parent(1), 0);
}

TEST(DeferredTreeView, AppliesLaterWhatTheTextSetAsTheTargetMeantWouldHaveTakenIt) {
    const QByteArray oneNode = int32Bytes(1) + encodeNodeEntry({"Z"});
    const QByteArray text = treeText("  Indent = 19\n"
                                     "  Items.Data = " +
                                     hexBlock(oneNode) +
                                     "\n"
                                     "  Images = Main.Pictures\n"
                                     "  Font.Style = [fsBold]\n"
                                     "  Items.Data = " +
                                     hexBlock(twoNodes) + "\n");
    // The target knows the component Main as holding Pictures, so Main.Pictures resolves against
    // any view built with these owners.
    const QMap<QString, QStringList> owners = {{"Main", {"Pictures"}}};
    RecordingTreeView direct(owners);
    ASSERT_EQ(apply(text, direct), QString());

    // The deferred view answers questions during parsing as meant would; what it records is
    // replayed onto another view by applyTo, and the result must match a direct apply line for
    // line.
    const RecordingTreeView meant(owners);
    DeferredTreeView deferred(meant);
    StringToComponent(text, deferred);
    // The nodes can be read from the deferred view before any replay; the second Items.Data
    // replaced the first, which leaves A and BC.
    EXPECT_EQ(texts(deferred.nodes()), QStringList({"A", "BC"}));
    RecordingTreeView later(owners);
    deferred.applyTo(later);
    EXPECT_EQ(later.log(), direct.log());
    EXPECT_EQ(texts(later.nodes()), QStringList({"A", "BC"}));

    // Answered by another target, the reference is unknown and dropped as it would be there.
    const RecordingTreeView other;
    DeferredTreeView elsewhere(other);
    StringToComponent(text, elsewhere);
    RecordingTreeView laterElsewhere(owners);
    elsewhere.applyTo(laterElsewhere);
    EXPECT_FALSE(laterElsewhere.log().contains(QStringLiteral("Images = Main.Pictures")));
    // Only the reference line is missing, so the log is exactly one entry shorter than the direct
    // one.
    EXPECT_EQ(laterElsewhere.log().size(), direct.log().size() - 1);
}

struct PropertyCase {
    QByteArray line;
    QStringList log;
    QString error;
};

TEST(StringToComponent, PropertyValues) {
    const QString invalid = QStringLiteral("Invalid property value");
    // Each case applies one line to a fresh tree. Integers must fit 32 bits: -2147483648 passes,
    // while 2147483648 fails. Names match in any case and are logged in their own spelling, so $10
    // logs as 16. Unknown names and paths below a plain value fail. Colours log as $ followed by
    // eight hex digits, strings are joined from their pieces, and an event may only be NIL. A
    // reference the target cannot resolve logs nothing and raises no error, while a name without
    // an owner logs nil.
    const PropertyCase cases[] = {
        {"Left = -2147483648", {"Left = -2147483648"}, {}},
        {"Left = 2147483648", {}, "Error reading TreeView1.Left: " + invalid},
        {"Left = 1.5", {}, "Error reading TreeView1.Left: " + invalid},
        {"Left = True", {}, "Error reading TreeView1.Left: " + invalid},
        {"LEFT = $10", {"Left = 16"}, {}},
        {"font . height = -11", {"Font.Height = -11"}, {}},
        {"Constraints.MinWidth = 5", {"Constraints.MinWidth = 5"}, {}},
        {"Foo = 1", {}, "Error reading TreeView1.Foo: Property Foo does not exist"},
        {"Font.Foo = 1", {}, "Error reading TreeView1.Font.Foo: Property Foo does not exist"},
        {"Left.X = 1", {}, "Error reading TreeView1.Left.X: Invalid property path"},
        {"Font = 1", {}, "Error reading TreeView1.Font: " + invalid},
        {"showroot = FALSE", {"ShowRoot = False"}, {}},
        {"ShowRoot = Null", {}, "Error reading TreeView1.ShowRoot: " + invalid},
        {"ShowRoot = 1", {}, "Error reading TreeView1.ShowRoot: " + invalid},
        {"align = ALCLIENT", {"Align = alClient"}, {}},
        {"Align = alMiddle", {}, "Error reading TreeView1.Align: " + invalid},
        {"Font.Pitch = fpFixed", {"Font.Pitch = fpFixed"}, {}},
        {"Color = clWindow", {"Color = $80000005"}, {}},
        {"Color = 255", {"Color = $000000ff"}, {}},
        {"Color = clNoSuch", {}, "Error reading TreeView1.Color: " + invalid},
        {"Font.Color = clwindowtext", {"Font.Color = $80000008"}, {}},
        {"Cursor = crHandPoint", {"Cursor = -21"}, {}},
        {"DragCursor = crDrag", {"DragCursor = -12"}, {}},
        {"Font.Charset = RUSSIAN_CHARSET", {"Font.Charset = 204"}, {}},
        {"Anchors = [akLeft, AKTOP]", {"Anchors = [akLeft, akTop]"}, {}},
        {"Anchors = [akLeft, 1]", {}, "Error reading TreeView1.Anchors: " + invalid},
        {"Anchors = akLeft", {}, "Error reading TreeView1.Anchors: " + invalid},
        {"Hint = 'x' + #1046", {"Hint = 'xЖ'"}, {}},
        {"Hint = x", {}, "Error reading TreeView1.Hint: " + invalid},
        {"Name = 'TreeView1'", {"Name = 'TreeView1'"}, {}},
        {"DesignSize = (185 300)", {"DesignSize = (185 300)"}, {}},
        {"DesignSize = (185)", {}, "Error reading TreeView1.DesignSize: " + invalid},
        {"DesignSize = (185 1.5)", {}, "Error reading TreeView1.DesignSize: " + invalid},
        {"Items.Data = 1", {}, "Error reading TreeView1.Items.Data: " + invalid},
        {"Items.Data = {00000000}", {"beginUpdate", "replaceNodes 0", "endUpdate"}, {}},
        {"OnClick = NIL", {}, {}},
        {"OnClick = TreeView1Click", {}, "Error reading TreeView1.OnClick: " + invalid},
        {"OnClick = Null", {}, "Error reading TreeView1.OnClick: " + invalid},
        // References: resolved after the last property.
        {"Images = nil", {"Images = nil"}, {}},
        {"StateImages = Null", {"StateImages = nil"}, {}},
        {"PopupMenu = form1.popmen", {"PopupMenu = form1.popmen"}, {}},
        {"Images = ImageList1", {"Images = nil"}, {}},
        {"Images = Form2.ImageList1", {}, {}},
        {"Images = Form1.NoSuchList", {}, {}},
        {"Images = 'Form1.ImageList1'", {}, "Error reading TreeView1.Images: " + invalid},
    };
    // A fresh tree for each case keeps logs from carrying over, and the line is printed with any
    // failure.
    for (const PropertyCase& c : cases) {
        RecordingTreeView tree;
        EXPECT_EQ(apply(treeText("  " + c.line + "\n"), tree), c.error) << c.line.constData();
        EXPECT_EQ(tree.log(), c.log) << c.line.constData();
    }
}

TEST(StringToComponent, FailureKeepsEarlierProperties) {
    RecordingTreeView tree;
    // Foo stops the reading, so Width after it is never applied.
    EXPECT_EQ(apply(treeText("  Left = 0\n  Top = 2\n  Images = Form1.ImageList1\n  Foo = 1\n"
                             "  Width = 3\n"),
                    tree),
              "Error reading TreeView1.Foo: Property Foo does not exist");
    // The reference waits for the end of the properties, which a failure never reaches.
    EXPECT_EQ(tree.log(), QStringList({"Left = 0", "Top = 2"}));
}

TEST(StringToComponent, SyntaxErrorAppliesNothing) {
    RecordingTreeView tree;
    EXPECT_EQ(
        apply("object TreeView1: TTreeView\n  Left = 0\n  Items.Data = {\n    00000000", tree),
        "Invalid binary value on line 4");
    EXPECT_TRUE(tree.log().isEmpty());
}

TEST(StringToComponent, NodeListCutShortKeepsNodesRead) {
    // The root claims two children, but only "a" is followed by a single stray byte, so the second
    // child's record cannot be read.
    const QByteArray block =
        int32Bytes(1) + encodeNodeEntry({"root", 2}) + encodeNodeEntry({"a"}) + "\x01";
    RecordingTreeView tree;
    EXPECT_EQ(
        apply(treeText("  Left = 0\n  Items.Data = " + hexBlock(block) + "\n  Top = 1\n"), tree),
        "Error reading TreeView1.Items.Data: Stream read error");
    // The nodes read before the stream error still replace the tree's nodes inside a closed
    // bracket, while Top = 1 after the block is never applied.
    EXPECT_EQ(tree.log(), QStringList({"Left = 0", "beginUpdate", "replaceNodes 2", "endUpdate"}));
    EXPECT_EQ(texts(tree.nodes()), QStringList({"root", "a"}));
    EXPECT_EQ(tree.nodes().childCount(0), 1);
}

TEST(StringToComponent, RootMustBeTheTreeView) {
    // Each text is rejected before anything is logged: the root has another name, has no name at
    // all, or holds a nested object.
    const QByteArray texts[] = {
        "object TreeView2: TTreeView\n  Left = 0\nend\n",
        "object TTreeView\n  Left = 0\nend\n",
        "object TreeView1: TTreeView\n  Left = 0\n  object Font1: TFont\n  end\nend\n",
    };
    for (const QByteArray& text : texts) {
        RecordingTreeView tree;
        EXPECT_FALSE(apply(text, tree).isEmpty()) << text.constData();
        EXPECT_TRUE(tree.log().isEmpty()) << text.constData();
    }
    RecordingTreeView renamed;
    // A rename through the Name property fails only when reached, so Left = 0 before it stays
    // applied.
    EXPECT_EQ(apply(treeText("  Left = 0\n  Name = 'Tree'\n"), renamed),
              "Error reading TreeView1.Name: TreeView1 нельзя переименовать в «Tree»");
    EXPECT_EQ(renamed.log(), QStringList({"Left = 0"}));
}

TEST(StringToComponent, SortTypeByText) {
    // b(z, y), a, c: sorted siblings are a, b, c with the children of b as y, z.
    const QByteArray block = int32Bytes(3) + encodeNodeEntry({"b", 2}) + encodeNodeEntry({"z"}) +
                             encodeNodeEntry({"y"}) + encodeNodeEntry({"a"}) +
                             encodeNodeEntry({"c"});
    const QByteArray data = "  Items.Data = " + hexBlock(block) + "\n";
    struct Case {
        QByteArray lines;
        QStringList order;
    };
    const QStringList stored = {"b", "z", "y", "a", "c"};
    const QStringList sorted = {"a", "b", "y", "z", "c"};
    // stData and the default keep the stored order, while stText and stBoth sort siblings by text
    // at every level. A SortType after the block still sorts, and the last of two SortType lines
    // wins.
    const Case cases[] = {
        {data, stored},
        {"  SortType = stData\n" + data, stored},
        {"  SortType = stText\n" + data, sorted},
        {data + "  SortType = stBoth\n", sorted},
        {"  SortType = stText\n  SortType = stNone\n" + data, stored},
    };
    for (const auto& [lines, order] : cases) {
        RecordingTreeView tree;
        ASSERT_EQ(apply(treeText(lines), tree), QString()) << lines.constData();
        EXPECT_EQ(texts(tree.nodes()), order) << lines.constData();
        if (order == sorted) {
            const StoredNodes& nodes = tree.nodes();
            std::vector<int> parents;
            for (int i = 0; i < nodes.size(); ++i)
                parents.push_back(nodes.parent(i));
            // After sorting, the pre-order is a, b, y, z, c, so y and z have b at index 1 as their
            // parent, and b has two descendants.
            EXPECT_EQ(parents, std::vector<int>({-1, -1, 1, 1, -1}));
            EXPECT_EQ(nodes.descendants(1), 2);
        }
    }
}

} // namespace
} // namespace kelvane
