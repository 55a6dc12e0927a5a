#pragma once

#include "navigation/navigatorview.h"
#include "store/treetext/recordingtreeview.h"

#include <vector>

namespace kelvane {

// A view without a window, for the tools, the soak run and the tests: it keeps what a window
// would show for reading. Its tree is the stored tree as LoadTree reads it into tree(), so that a
// tree and a table out of step fail as the window does ("Invalid index"). A view made with
// Tree::MatchingTable has no tree of its own and takes it to match the table: every selection
// succeeds and the first node has one child (for drawing without reading the stored tree). A view
// made over a tree target of the caller's selects within that target's nodes instead: it stands in
// for the window while a configuration starts, and replayOn() then shows the result there.
class HeadlessView : public NavigatorView {
public:
    enum class Tree { Stored, MatchingTable };

    explicit HeadlessView(Tree tree = Tree::Stored)
        : treeSource_(tree) {}
    explicit HeadlessView(const TreeViewTarget& tree)
        : treeSource_(Tree::Stored)
        , nodesOf_(&tree) {}
    HeadlessView(const HeadlessView&) = delete;
    HeadlessView& operator=(const HeadlessView&) = delete;

    // The target LoadTree fills; tests may also put nodes there directly.
    RecordingTreeView& tree() { return tree_; }
    const StoredNodes& nodes() const { return nodesOf_->nodes(); }

    // Makes on `view` the calls that leave it as this view is now: the recent selections in
    // their order, the row height, the focus, the tab's caption and icon, the hidden pages and
    // the current record's texts. What was never set is left alone.
    void replayOn(NavigatorView& view) const;

    void focusTree() override { ++focusCount_; }
    void selectAbsoluteIndex(int index) override;
    std::optional<int> firstNodeChildCount() const override;
    void setTreeRowHeight(int pixels) override { rowHeight_ = pixels; }
    void setTab1Caption(const QString& caption) override { caption_ = caption; }
    void setTab1Icon(int index) override { icon_ = index; }
    void hideTab2AndTab3() override { pagesHidden_ = true; }
    void setEd1(const QString& path) override { ed1_ = path; }
    void setEd2(const QString& name) override { ed2_ = name; }

    int focusCount() const { return focusCount_; }
    std::optional<int> selected() const { return selected_; }
    // The latest successful selections, oldest first; at most RecentSelections of them, so that
    // a long run keeps its size.
    static constexpr std::size_t RecentSelections = 16;
    const std::vector<int>& selections() const { return selections_; }
    int rowHeight() const { return rowHeight_; }
    const QString& tab1Caption() const { return caption_; }
    int tab1Icon() const { return icon_; }
    bool pagesHidden() const { return pagesHidden_; }
    const QString& ed1() const { return ed1_; }
    const QString& ed2() const { return ed2_; }

private:
    Tree treeSource_;
    RecordingTreeView tree_;
    const TreeViewTarget* nodesOf_ = &tree_;
    int focusCount_ = 0;
    std::optional<int> selected_;
    std::vector<int> selections_;
    int rowHeight_ = 0;
    QString caption_;
    int icon_ = -1;
    bool pagesHidden_ = false;
    QString ed1_;
    QString ed2_;
};

} // namespace kelvane
