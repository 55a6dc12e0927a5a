/*
 * Records tree-view calls as closures and replays them on a target later, in the order they were
 * made. Each closure captures its arguments by value, so the caller's strings and lists need not
 * outlive the call, and applyTo() then empties the record.
 */
#include "store/treetext/deferredtreeview.h"

namespace kelvane {

void DeferredTreeView::applyTo(TreeViewTarget& target) {
    // Calls run in recording order, so a beginUpdate and endUpdate pair stays around the calls
    // recorded between them.
    for (const Call& call : calls_)
        call(target);
    calls_.clear();
}

void DeferredTreeView::setBoolean(const QString& property, bool value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setBoolean(property, value); });
}

void DeferredTreeView::setInteger(const QString& property, std::int32_t value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setInteger(property, value); });
}

void DeferredTreeView::setColor(const QString& property, std::int32_t value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setColor(property, value); });
}

void DeferredTreeView::setCursor(const QString& property, std::int32_t value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setCursor(property, value); });
}

void DeferredTreeView::setCharset(const QString& property, std::int32_t value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setCharset(property, value); });
}

void DeferredTreeView::setEnumeration(const QString& property, const QString& value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setEnumeration(property, value); });
}

void DeferredTreeView::setSet(const QString& property, const QStringList& elements) {
    calls_.push_back([=](TreeViewTarget& t) { t.setSet(property, elements); });
}

void DeferredTreeView::setString(const QString& property, const QString& value) {
    calls_.push_back([=](TreeViewTarget& t) { t.setString(property, value); });
}

void DeferredTreeView::setDesignSize(std::int32_t width, std::int32_t height) {
    calls_.push_back([=](TreeViewTarget& t) { t.setDesignSize(width, height); });
}

void DeferredTreeView::setReference(const QString& property, const QString& owner,
                                    const QString& component) {
    calls_.push_back([=](TreeViewTarget& t) { t.setReference(property, owner, component); });
}

void DeferredTreeView::clearReference(const QString& property) {
    calls_.push_back([=](TreeViewTarget& t) { t.clearReference(property); });
}

void DeferredTreeView::beginUpdate() {
    calls_.push_back([](TreeViewTarget& t) { t.beginUpdate(); });
}

void DeferredTreeView::endUpdate() {
    calls_.push_back([](TreeViewTarget& t) { t.endUpdate(); });
}

void DeferredTreeView::replaceNodes(StoredNodes nodes) {
    // The nodes sit behind a shared pointer, so copying the closure copies only the pointer;
    // latest_ shares the same nodes.
    latest_ = std::make_shared<StoredNodes>(std::move(nodes));
    // Replay moves the nodes into the target, which leaves the object latest_ shares moved-from as
    // well.
    calls_.push_back([kept = latest_](TreeViewTarget& t) { t.replaceNodes(std::move(*kept)); });
}

} // namespace kelvane
