#include "navigation/backforward.h"

#include "store/konfigtable.h"

#include <QScopeGuard>

namespace kelvane {

BackForward::BackForward(KonfigTable& adoTable1)
    : adoTable1_(adoTable1) {}

void BackForward::visited(std::int32_t idrec) {
    if (stepping_)
        return;
    if (position_ >= 0 && records_[static_cast<std::size_t>(position_)] == idrec)
        return;
    records_.resize(static_cast<std::size_t>(position_ + 1));
    records_.push_back(idrec);
    position_ = static_cast<int>(records_.size()) - 1;
    if (onChange_)
        onChange_();
}

void BackForward::back() {
    if (canGoBack())
        step(position_ - 1);
}

void BackForward::forward() {
    if (canGoForward())
        step(position_ + 1);
}

// The position moves first, so that a drawing that fails half-way still leaves the trail on the
// record that became current; a record that no longer exists leaves everything as it was.
void BackForward::step(int to) {
    const int from = position_;
    position_ = to;
    stepping_ = true;
    const auto done = qScopeGuard([this] {
        stepping_ = false;
        if (onChange_)
            onChange_();
    });
    if (!adoTable1_.locateInteger(QStringLiteral("id"), records_[static_cast<std::size_t>(to)]))
        position_ = from;
}

} // namespace kelvane
