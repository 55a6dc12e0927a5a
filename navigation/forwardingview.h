#pragma once

#include "navigation/navigatorview.h"

namespace kelvane {

// A view that passes every call on to another one, which can change: the configuration keeps one
// of these, so that its handlers reach whichever view shows it now.
class ForwardingView : public NavigatorView {
public:
    explicit ForwardingView(NavigatorView& target)
        : target_(&target) {}

    void setTarget(NavigatorView& target) { target_ = &target; }

    void focusTree() override { target_->focusTree(); }
    void selectAbsoluteIndex(int index) override { target_->selectAbsoluteIndex(index); }
    std::optional<int> firstNodeChildCount() const override {
        return target_->firstNodeChildCount();
    }
    void setTreeRowHeight(int pixels) override { target_->setTreeRowHeight(pixels); }
    void setTab1Caption(const QString& caption) override { target_->setTab1Caption(caption); }
    void setTab1Icon(int index) override { target_->setTab1Icon(index); }
    void hideTab2AndTab3() override { target_->hideTab2AndTab3(); }
    void setEd1(const QString& path) override { target_->setEd1(path); }
    void setEd2(const QString& name) override { target_->setEd2(name); }

private:
    NavigatorView* target_;
};

} // namespace kelvane
