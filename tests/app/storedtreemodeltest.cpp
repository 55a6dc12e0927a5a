/*
 * Tests StoredTreeModel, which shows a flat pre-order list of nodes with parent links as a Qt
 * tree. It also tests StoredTreeView, which selects and expands nodes by their position in that
 * list, the absolute index. Each test builds the list with nodesWithParents, mostly from
 * sampleParents. The checks cover model consistency under QAbstractItemModelTester, the round trip
 * between absolute and model indexes, and selection by program. They also cover rejection of
 * indexes outside the tree and '*' expansion.
 */
#include "app/storedtreemodel.h"

#include "app/storedtreeview.h"
#include "store/error.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvane;

namespace {

// A flat pre-order list from parent links.
StoredNodes nodesWithParents(const std::vector<int>& parents) {
    // Node i gets i for both values of its pair and the text "n" followed by i, so any index's
    // data tells its absolute index. A parent of -1 makes a root, and each parent must come before
    // its child.
    StoredNodes nodes;
    for (std::size_t i = 0; i < parents.size(); ++i) {
        const auto picture = static_cast<std::int32_t>(i);
        nodes.append(parents[i], {picture, picture}, 0, QByteArray("n") + QByteArray::number(i));
    }
    return nodes;
}

// 0 > (1 > 2 > 3), (4), 5 as a second root > 6.
const std::vector<int> sampleParents = {-1, 0, 1, 2, 0, -1, 5};

} // namespace

TEST(StoredTreeModel, PassesTheModelTesterThroughResets) {
    StoredTreeModel model;
    // Fatal mode aborts on the first inconsistency, so every reset below must keep the model
    // consistent: new nodes, images, clear and new nodes again.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setNodes(nodesWithParents(sampleParents));
    model.setImages([](int) { return QIcon(); });
    model.clear();
    model.setNodes(nodesWithParents(sampleParents));
    // Only the two roots, 0 and 5, are top-level rows.
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(StoredTreeModel, AbsoluteIndexRoundTripsAndMatchesTheShape) {
    StoredTreeModel model;
    model.setNodes(nodesWithParents(sampleParents));
    struct Expected {
        int absolute;
        int row;
        int parent;
    };
    // row is the position among siblings. 4 is row 1 under 0, after 1, and 5 is row 1 among the
    // roots, after 0; parent -1 stands for the invalid root index.
    for (const Expected& e : {Expected{0, 0, -1}, Expected{1, 0, 0}, Expected{3, 0, 2},
                              Expected{4, 1, 0}, Expected{5, 1, -1}, Expected{6, 0, 5}}) {
        const QModelIndex index = model.indexOfAbsolute(e.absolute);
        ASSERT_TRUE(index.isValid()) << e.absolute;
        EXPECT_EQ(StoredTreeModel::absoluteIndex(index), e.absolute);
        EXPECT_EQ(index.row(), e.row) << e.absolute;
        EXPECT_EQ(StoredTreeModel::absoluteIndex(index.parent()), e.parent) << e.absolute;
        EXPECT_EQ(index.data().toString(), QStringLiteral("n%1").arg(e.absolute));
    }
    // Seven nodes, so only 0 to 6 map to valid indexes.
    EXPECT_FALSE(model.indexOfAbsolute(-1).isValid());
    EXPECT_FALSE(model.indexOfAbsolute(7).isValid());
}

TEST(StoredTreeView, SelectingByProgramExpandsAndNeverReportsAClick) {
    StoredTreeView view;
    view.nodes().setNodes(nodesWithParents(sampleParents));
    QSignalSpy clicks(&view, &StoredTreeView::nodeClicked);
    // Selecting 3 expands its ancestors 2, 1 and 0, and neither selection emits nodeClicked.
    view.selectAbsoluteIndex(3);
    EXPECT_EQ(view.selectedAbsoluteIndex(), 3);
    EXPECT_TRUE(view.isExpanded(view.nodes().indexOfAbsolute(2)));
    EXPECT_TRUE(view.isExpanded(view.nodes().indexOfAbsolute(1)));
    EXPECT_TRUE(view.isExpanded(view.nodes().indexOfAbsolute(0)));
    view.selectAbsoluteIndex(6);
    EXPECT_EQ(view.selectedAbsoluteIndex(), 6);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(StoredTreeView, SelectingOutsideTheTreeIsInvalidIndex) {
    StoredTreeView view;
    view.nodes().setNodes(nodesWithParents(sampleParents));
    // A valid selection first, so a rejected one can be seen to leave it unchanged.
    view.selectAbsoluteIndex(4);
    for (int outside : {-1, 7}) {
        try {
            view.selectAbsoluteIndex(outside);
            FAIL() << outside;
        } catch (const Error& error) {
            // An index outside 0 to 6 throws Error with "Invalid index", the same text a start
            // with an empty structura ends with.
            EXPECT_EQ(error.message(), QStringLiteral("Invalid index"));
        }
        EXPECT_EQ(view.selectedAbsoluteIndex(), 4);
    }
}

// '*' expands the current node's whole branch and nothing beside it, whether the tree has one
// root (expanded in one pass) or several.
TEST(StoredTreeView, AsteriskExpandsTheCurrentBranchOnly) {
    const auto expanded = [](const StoredTreeView& view, int absolute) {
        return view.isExpanded(view.nodes().indexOfAbsolute(absolute));
    };
    StoredTreeView view;
    view.nodes().setNodes(nodesWithParents(sampleParents));
    view.setCurrentIndex(view.nodes().indexOfAbsolute(1));
    QTest::keyClick(&view, Qt::Key_Asterisk);
    EXPECT_TRUE(expanded(view, 1));
    EXPECT_TRUE(expanded(view, 2));
    // 5 is another root, so expanding the branch of 1, and later of 0, leaves it collapsed.
    EXPECT_FALSE(expanded(view, 5));
    view.setCurrentIndex(view.nodes().indexOfAbsolute(0));
    QTest::keyClick(&view, Qt::Key_Asterisk);
    EXPECT_TRUE(expanded(view, 0));
    EXPECT_FALSE(expanded(view, 5));

    // 0 > (1 > 2), 3: the only root expands everything.
    StoredTreeView single;
    // A single root, so '*' on 0 expands the whole tree, including node 1 under it.
    single.nodes().setNodes(nodesWithParents({-1, 0, 1, 0}));
    single.setCurrentIndex(single.nodes().indexOfAbsolute(0));
    QTest::keyClick(&single, Qt::Key_Asterisk);
    EXPECT_TRUE(expanded(single, 0));
    EXPECT_TRUE(expanded(single, 1));
}
