#include "navigation/headlessview.h"

#include "store/error.h"

namespace kelvane {

void HeadlessView::selectAbsoluteIndex(int index) {
    if (treeSource_ == Tree::Stored && (index < 0 || index >= static_cast<int>(nodes().size())))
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
    return nodes().front().childCount;
}

} // namespace kelvane
