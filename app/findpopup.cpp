/*
 * Implements the find panel. open fetches the index through readIndex on first use and caches it.
 * search fills FindResultsModel with at most ListedRows ranked entries and updates the count line.
 * choose hides the panel and emits the node number. An event filter on the line edit routes
 * navigation keys, Escape and Enter, and a filter on the parent re-places the panel on resize.
 * Focus moving to a widget outside the panel closes it.
 */
#include "app/findpopup.h"

#include "app/findresultsmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace kelvane {

namespace {

// Margin is the gap to the parent's edges; MaxWidth and MaxHeight cap the panel in large windows.
constexpr int Margin = 8;
constexpr int MaxWidth = 720;
constexpr int MaxHeight = 400;

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

FindPopup::FindPopup(std::function<FindIndex()> readIndex, QWidget* parent)
    : QFrame(parent)
    , readIndex_(std::move(readIndex))
    , model_(new FindResultsModel(this))
    , edit_(new QLineEdit(this))
    , results_(new QTreeView(this))
    , count_(new QLabel(this)) {
    setObjectName(QStringLiteral("FindPopup"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    // Starts hidden; only open shows it.
    hide();

    edit_->setObjectName(QStringLiteral("FindEdit"));
    edit_->setPlaceholderText(QStringLiteral("Имя объекта, реквизита, процедуры или функции"));
    edit_->setClearButtonEnabled(true);
    edit_->installEventFilter(this);

    // The list never takes the focus: typing goes on in the line edit while Up and Down move here.
    results_->setObjectName(QStringLiteral("FindResults"));
    results_->setModel(model_);
    results_->setFocusPolicy(Qt::NoFocus);
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setHeaderHidden(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setIconSize(QSize(16, 16));
    results_->header()->setStretchLastSection(true);

    count_->setObjectName(QStringLiteral("FindCount"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(edit_);
    column->addWidget(results_, 1);
    column->addWidget(count_);

    connect(edit_, &QLineEdit::textChanged, this, &FindPopup::search);
    connect(results_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    // now is null when the focus leaves the application, and the panel then stays open; it closes
    // only when another widget of the program takes the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isVisible() && now && now != this && !isAncestorOf(now))
            hide();
    });
    // The parent is dereferenced here and watched for resizes, so a null parent is not allowed.
    parent->installEventFilter(this);
}

FindPopup::~FindPopup() = default;

void FindPopup::open() {
    // The index is built only when none is cached; resetIndex empties it so that the next open
    // reads it again.
    const bool fresh = !index_;
    if (fresh)
        index_ = readIndex_();
    place();
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
    // A kept index already has results for the kept text, and reopening with the same text fires
    // no textChanged, so only a fresh index needs this explicit search.
    if (fresh)
        search(edit_->text());
}

void FindPopup::resetIndex() {
    // The model is cleared before the index is dropped because the model keeps a pointer to the
    // object inside index_.
    hide();
    model_->clear();
    index_.reset();
}

void FindPopup::search(const QString& text) {
    if (!index_)
        return;
    // Typing before the first open finds no index and does nothing. The first row is made current
    // so that Enter has a target at once.
    model_->setResult(*index_, index_->search(text, ListedRows));
    if (model_->rowCount() > 0)
        results_->setCurrentIndex(model_->index(0, 0));
    const int total = model_->total();
    // Blank text clears the count. Otherwise the total is shown, and when it is above 1000, for
    // example 1500, a note says that only the first 1000 are listed.
    if (text.trimmed().isEmpty())
        count_->clear();
    else if (total > ListedRows)
        count_->setText(
            QStringLiteral("Найдено: %1 (показаны первые %2)").arg(total).arg(ListedRows));
    else
        count_->setText(QStringLiteral("Найдено: %1").arg(total));
}

void FindPopup::choose(int row) {
    // Out-of-range rows, including -1 from an invalid index, are ignored.
    if (row < 0 || row >= model_->rowCount())
        return;
    const int num = model_->num(row);
    hide();
    emit chosen(num);
}

void FindPopup::place() {
    const QWidget* area = parentWidget();
    // Example: a parent 600 wide gives a width of min(584, 720) = 584 at x = (600 - 584) / 2 = 8.
    // At 1000 wide the width is 720 and x is 140. The top is always at Margin.
    const int width = std::min(area->width() - 2 * Margin, MaxWidth);
    const int height = std::min(area->height() - 2 * Margin, MaxHeight);
    setGeometry((area->width() - width) / 2, Margin, width, height);
    // Names get two fifths of the width; the path column stretches over the rest as the last
    // section.
    results_->setColumnWidth(0, width * 2 / 5);
}

bool FindPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible())
            place();
        return false;
    }
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The key is sent straight to the unfocused list, so its own key handling moves the
        // current row; returning true keeps the edit from also handling it.
        QCoreApplication::sendEvent(results_, key);
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        break;
    }
    if (isEnter(*key)) {
        const QModelIndex current = results_->currentIndex();
        // Without a current row it tries row 0, which choose ignores when the list is empty.
        choose(current.isValid() ? current.row() : 0);
        return true;
    }
    return false;
}

} // namespace kelvane
