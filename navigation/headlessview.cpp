/*
 * Records what navigation asks of a window in plain fields, checks selections against the stored
 * nodes when the tree is Tree::Stored, and replays the recorded state onto a real view through
 * replayOn.
 */
#include "navigation/headlessview.h"

#include "store/error.h"

namespace kelvane {

void HeadlessView::selectAbsoluteIndex(int index) {
    // An out-of-range index throws before anything changes, so a failed selection is neither
    // current nor kept among the recent ones.
    if (treeSource_ == Tree::Stored && (index < 0 || index >= nodes().size()))
        throw Error(QStringLiteral("Invalid index"));
    selected_ = index;
    if (selections_.size() == RecentSelections)
        selections_.erase(selections_.begin());
    selections_.push_back(index);
}

std::optional<int> HeadlessView::firstNodeChildCount() const {
    if (treeSource_ == Tree::MatchingTable)
        return 1;
    if (nodes().empty())
        return std::nullopt;
    return nodes().childCount(0);
}

void HeadlessView::replayOn(NavigatorView& view) const {
    if (rowHeight_ != 0)
        view.setTreeRowHeight(rowHeight_);
    for (const int index : selections_)
        view.selectAbsoluteIndex(index);
    // Focus is replayed once, however many times it was given.
    if (focusCount_ > 0)
        view.focusTree();
    if (!caption_.isNull())
        view.setTab1Caption(caption_);
    if (icon_ >= 0)
        view.setTab1Icon(icon_);
    if (pagesHidden_)
        view.hideTab2AndTab3();
    if (!ed1_.isNull())
        view.setEd1(ed1_);
    if (!ed2_.isNull())
        view.setEd2(ed2_);
}

} // namespace kelvane
