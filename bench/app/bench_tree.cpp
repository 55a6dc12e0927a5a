// The navigation tree at the size of a large configuration: the stored tree of a synthetic
// configuration (500,000 nodes unless given) is loaded into TreeView1 as the window does, then
// each step a user takes is timed from the event to the finished repaint, against the 100 ms
// under which a step shows no pause:
//   load         LoadTree's work: the stored text parsed and the nodes handed to the view
//   show         the first show of the view
//   expand       a click on the expand sign of the largest class
//   asterisk     '*' on the root: the whole tree expanded
//   collapse     a click on the root's sign
//   expand all   expanding every node by program
//   scroll       End, then PageUp ten times
//   click first  a click on the first node of the fully expanded tree, and the node selected
//   click last   the same on the last node
// and the heap the loaded tree takes, and the memory at the end. Every click also selects its node
// by absolute index, as the record-change handler does.
//   bench_app [NODES]
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/treeview1target.h"
#include "store/treetext/cp1251.h"
#include "store/treetext/stringtocomponent.h"
#include "tools/builder/storedtree.h"
#include "tools/builder/synthetic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace kelvane;

namespace {

constexpr double PauseMilliseconds = 100;

// Bytes the allocator has handed out and not taken back.
double heapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Runs the step and waits for the repaint it caused.
double timed(StoredTreeView& view, const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    view.viewport()->repaint();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void report(const char* step, double milliseconds) {
    std::printf("%-14s %10.1f ms %8.2fx of %.0f ms\n", step, milliseconds,
                milliseconds / PauseMilliseconds, PauseMilliseconds);
    std::fflush(stdout);
}

void clickNode(StoredTreeView& view, int absolute) {
    const QModelIndex index = view.nodes().indexOfAbsolute(absolute);
    view.scrollTo(index);
    QApplication::processEvents();
    const double ms = timed(view, [&] {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
        view.selectAbsoluteIndex(absolute);
    });
    report(absolute == 0 ? "click first" : "click last", ms);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nodes = argc > 1 ? std::atoi(argv[1]) : 500000;
    const QByteArray text =
        cp1251::encode(builder::storedTreeText(builder::syntheticConfiguration(nodes).root));

    StoredTreeView view;
    view.resize(185, 700);
    view.setRowHeight(18);
    const double before = heapMiB();
    report("load", timed(view, [&] {
               TreeView1Target target(view);
               StringToComponent(text, target);
           }));
    std::printf("%-14s %10.1f MiB for %d nodes\n", "tree memory", heapMiB() - before,
                view.nodes().nodeCount());
    report("show", timed(view, [&] {
               view.show();
               QApplication::processEvents();
           }));

    const StoredTreeModel& model = view.nodes();
    const QModelIndex root = model.indexOfAbsolute(0);
    QModelIndex largest;
    for (int row = 0; row < model.rowCount(root); ++row) {
        const QModelIndex klass = model.index(row, 0, root);
        if (!largest.isValid() || model.rowCount(klass) > model.rowCount(largest))
            largest = klass;
    }
    view.scrollTo(largest);
    QApplication::processEvents();
    report("expand", timed(view, [&] {
               const QRect rect = view.visualRect(largest);
               QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                                 QPoint(rect.left() - view.indentation() / 2, rect.center().y()));
           }));
    view.collapseAll();
    view.setCurrentIndex(root);
    QApplication::processEvents();
    report("asterisk", timed(view, [&] { QTest::keyClick(&view, Qt::Key_Asterisk); }));
    report("collapse", timed(view, [&] {
               const QRect rect = view.visualRect(root);
               QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                                 QPoint(rect.left() - view.indentation() / 2, rect.center().y()));
           }));
    report("expand all", timed(view, [&] { view.expandAll(); }));
    report("scroll", timed(view, [&] {
               QTest::keyClick(&view, Qt::Key_End);
               for (int i = 0; i < 10; ++i)
                   QTest::keyClick(&view, Qt::Key_PageUp);
           }));
    clickNode(view, 0);
    clickNode(view, model.nodeCount() - 1);
    std::printf("%-14s %10.1f MiB, heap %.1f MiB\n", "resident",
                static_cast<double>(residentKiB()) / 1024, heapMiB());
    return 0;
}
