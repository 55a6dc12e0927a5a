#pragma once

#include "navigation/findindex.h"

#include <QFrame>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTreeView;

namespace kelvane {

class FindResultsModel;

// "Найти…": a panel over the top of its parent with a line edit, the ranked results below it and
// their count. Every keystroke searches; Up and Down move through the results while typing; Enter,
// a click or a double-click chooses the selected result (the first when none is); Escape, or the
// focus leaving the panel, closes it. The index is built on the first open, from `readIndex`.
class FindPopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int ListedRows = 1000;

    FindPopup(std::function<FindIndex()> readIndex, QWidget* parent);
    ~FindPopup() override;

    // Shows the panel with the last text selected and the focus in the line edit.
    void open();
    // Forgets the index, so that the next open reads it again (another configuration).
    void resetIndex();

    QLineEdit* edit() const { return edit_; }
    QTreeView* results() const { return results_; }
    QLabel* count() const { return count_; }

signals:
    // A result was chosen: the tree node with this absolute index is to be opened.
    void chosen(int num);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(int row);
    void place();

    std::function<FindIndex()> readIndex_;
    std::optional<FindIndex> index_;
    FindResultsModel* model_;
    QLineEdit* edit_;
    QTreeView* results_;
    QLabel* count_;
};

} // namespace kelvane
