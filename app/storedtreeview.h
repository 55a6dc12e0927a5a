#pragma once

#include <QElapsedTimer>
#include <QTreeView>
#include <optional>

namespace kelvane {

class StoredTreeModel;
class RowHeightDelegate;

// TreeView1: the navigation tree over the stored nodes. A mouse click on a node and Enter report
// `nodeClicked` (also on the node already selected); other keyboard moves and selecting by
// program report nothing. Typing goes to the next shown node whose name starts with the typed
// text (case-insensitive, ё read as е). A node whose text the panel cuts shows it whole as a
// tooltip. '*' expands the current node's whole branch. Nodes cannot be edited.
class StoredTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit StoredTreeView(QWidget* parent = nullptr);

    StoredTreeModel& nodes() const { return *model_; }

    // Selects the node with that absolute pre-order index: expands its ancestors, scrolls to it
    // and makes it current. Throws Error("Invalid index") outside the tree.
    void selectAbsoluteIndex(int absolute);
    std::optional<int> selectedAbsoluteIndex() const;

    void setRowHeight(int pixels);
    int rowHeight() const;

    // Puts back the look it was built with, before a stored tree text sets its own: the
    // properties such a text can set (TreeView1Target) and the row height.
    void restoreLook();

    void keyboardSearch(const QString& search) override;

signals:
    void nodeClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QModelIndex nextShown(QModelIndex index) const;

    StoredTreeModel* model_;
    RowHeightDelegate* delegate_;
    QString typed_;
    QElapsedTimer typedAt_;
};

} // namespace kelvane
