#pragma once

#include "store/treetext/treeviewtarget.h"

#include <functional>
#include <memory>
#include <vector>

namespace kelvane {

// A tree view target that keeps what a stored tree text sets until it is applied to the target
// meant: a tree read for a configuration that is shown only once it has started without error.
// It answers the questions about owners and components as that target does.
class DeferredTreeView : public TreeViewTarget {
public:
    explicit DeferredTreeView(const TreeViewTarget& meant)
        : meant_(meant) {}

    // Makes every call received so far on `target`, in the same order; the nodes move there.
    void applyTo(TreeViewTarget& target);

    void setBoolean(const QString& property, bool value) override;
    void setInteger(const QString& property, std::int32_t value) override;
    void setColor(const QString& property, std::int32_t value) override;
    void setCursor(const QString& property, std::int32_t value) override;
    void setCharset(const QString& property, std::int32_t value) override;
    void setEnumeration(const QString& property, const QString& value) override;
    void setSet(const QString& property, const QStringList& elements) override;
    void setString(const QString& property, const QString& value) override;
    void setDesignSize(std::int32_t width, std::int32_t height) override;
    bool hasOwner(const QString& owner) const override { return meant_.hasOwner(owner); }
    bool ownsComponent(const QString& owner, const QString& component) const override {
        return meant_.ownsComponent(owner, component);
    }
    void setReference(const QString& property, const QString& owner,
                      const QString& component) override;
    void clearReference(const QString& property) override;
    void beginUpdate() override;
    void endUpdate() override;
    void replaceNodes(StoredNodes nodes) override;
    const StoredNodes& nodes() const override { return latest_ ? *latest_ : none_; }

private:
    using Call = std::function<void(TreeViewTarget&)>;

    const TreeViewTarget& meant_;
    std::vector<Call> calls_;
    // Each list given is kept by its call until applied; the latest is the tree's now.
    std::shared_ptr<StoredNodes> latest_;
    StoredNodes none_;
};

} // namespace kelvane
