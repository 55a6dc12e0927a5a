#include "app/storedtreeview.h"

#include "app/rowheightdelegate.h"
#include "app/storedtreemodel.h"
#include "diagram/color.h"
#include "navigation/namefold.h"
#include "store/error.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace kelvane {

StoredTreeView::StoredTreeView(QWidget* parent)
    : QTreeView(parent)
    , model_(new StoredTreeModel(this))
    , delegate_(new RowHeightDelegate(this)) {
    setObjectName(QStringLiteral("TreeView1"));
    setModel(model_);
    setItemDelegate(delegate_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    restoreLook();
    connect(this, &QTreeView::clicked, this, [this] { emit nodeClicked(); });
}

void StoredTreeView::restoreLook() {
    if (parentWidget())
        setVisible(true);
    setEnabled(true);
    setRootIsDecorated(true);
    setFocusPolicy(Qt::StrongFocus);
    setIndentation(19);
    setFont(QFont());
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QPalette colours;
    colours.setColor(QPalette::Base, fromBgr(bgr::Background));
    setPalette(colours);
    setFrameShape(QFrame::StyledPanel);
    setToolTip({});
    model_->setImages({});
    delegate_->setRowHeight(0);
    scheduleDelayedItemsLayout();
}

void StoredTreeView::selectAbsoluteIndex(int absolute) {
    const QModelIndex target = model_->indexOfAbsolute(absolute);
    if (!target.isValid())
        throw Error(QStringLiteral("Invalid index"));
    if (target == currentIndex() && selectionModel()->isSelected(target))
        return;
    for (QModelIndex ancestor = target.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        expand(ancestor);
    setCurrentIndex(target);
    scrollTo(target);
}

std::optional<int> StoredTreeView::selectedAbsoluteIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return StoredTreeModel::absoluteIndex(selected.first());
}

void StoredTreeView::setRowHeight(int pixels) {
    delegate_->setRowHeight(pixels);
    // Uniform rows take their height from the first row; lay them out again.
    scheduleDelayedItemsLayout();
}

int StoredTreeView::rowHeight() const {
    return delegate_->rowHeight();
}

void StoredTreeView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        emit nodeClicked();
        return;
    }
    if (event->key() == Qt::Key_Asterisk && currentIndex().isValid()) {
        // The toolkit expands a branch node by node; the whole tree, below its only root, expands
        // in one layout pass instead (a second for 500,000 nodes against a tenth).
        if (!currentIndex().parent().isValid() && model_->rowCount() == 1)
            expandAll();
        else
            expandRecursively(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

// The node after `index` in the order the tree shows them, skipping collapsed branches; the
// invalid index after the last one.
QModelIndex StoredTreeView::nextShown(QModelIndex index) const {
    if (isExpanded(index) && model_->rowCount(index) > 0)
        return model_->index(0, 0, index);
    for (; index.isValid(); index = index.parent()) {
        const QModelIndex sibling = index.siblingAtRow(index.row() + 1);
        if (sibling.isValid())
            return sibling;
    }
    return {};
}

// Letters typed in quick succession make one text; the search starts at the current node while
// the text grows and below it for a new text, and wraps around. Repeating one letter steps
// through the nodes that start with it.
void StoredTreeView::keyboardSearch(const QString& search) {
    const bool growing = !search.isEmpty() && typedAt_.isValid() &&
                         typedAt_.elapsed() <= QApplication::keyboardInputInterval();
    typedAt_.start();
    typed_ = growing ? typed_ + search : search;
    if (typed_.isEmpty() || model_->nodeCount() == 0)
        return;
    const bool oneLetter = typed_.size() > 1 && typed_.count(typed_.front()) == typed_.size();
    const QString wanted = foldName(oneLetter ? QStringView(typed_).left(1) : QStringView(typed_));

    const QModelIndex first = model_->index(0, 0);
    QModelIndex at = currentIndex();
    if (!at.isValid())
        at = first;
    else if (!growing || oneLetter)
        at = nextShown(at);
    for (int seen = 0; seen <= model_->nodeCount(); ++seen) {
        if (!at.isValid())
            at = first;
        if (startsWithFolded(at.data().toString(), wanted)) {
            setCurrentIndex(at);
            scrollTo(at);
            return;
        }
        at = nextShown(at);
    }
}

bool StoredTreeView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QRect rect = visualRect(index);
        const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
        if (rect.left() + needed > viewport()->width()) {
            QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), rect);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace kelvane
