/*
 * Times the start of the main window in this process, offscreen, and prints the numbers described
 * with windowStart. The optional sampler thread runs from before the toolkit is built until
 * "ready" is printed. After that, the stored tree is loaded a second time into a separate view to
 * measure parsing, node decoding and the heap that view holds. The timer is restarted before each
 * measured step, so each lap is the duration of that step alone.
 */
#include "bench/isolation/windowstart.h"

#include "app/form1.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/treeview1target.h"
#include "bench/isolation/processmemory.h"
#include "navigation/errorsink.h"
#include "navigation/openedconfiguration.h"
#include "store/treetext/loadtree.h"
#include "store/treetext/parsecomponenttext.h"
#include "store/treetext/treeviewapplier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace kelvane::bench {

namespace {

// Errors go to stderr, so stdout carries only "ready" and the line of numbers.
class PrintingSink : public ErrorSink {
public:
    void showError(const QString& message) override {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
};

// Converts the nanoseconds since the last start into milliseconds; for example, 2,500,000 ns gives
// 2.5.
double lap(QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Bytes in chunks that malloc has handed out plus bytes in separately mapped blocks, divided by
// 1024 to give KiB.
long heapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

} // namespace

int windowStart(int argc, char** argv, const QString& folder, bool sample) {
    // Emplaced before QApplication, so the sampled peak covers the toolkit's start as well.
    std::optional<MemorySampler> sampler;
    if (sample)
        sampler.emplace();
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    const double qt = lap(timer);
    PrintingSink sink;
    timer.start();
    auto form = std::make_unique<TForm1>(sink, QDir(folder).filePath(QStringLiteral("Baza.mdb")),
                                         TForm1::Opening::AfterFirstPaint);
    form->show();
    // If the window is never exposed, the function returns 1 without printing the line of numbers.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return 1;
    const double window = lap(timer);
    // The file is read after the first paint; the wait cursor goes when the start is over.
    timer.start();
    // The load is counted as the time until no override cursor remains.
    while (QGuiApplication::overrideCursor() != nullptr)
        QCoreApplication::processEvents();
    const double load = lap(timer);
    timer.start();
    form->repaint();
    const double paint = lap(timer);
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    // User plus system time: seconds times 1e3 plus microseconds divided by 1e3. For example, 1 s
    // and 250,000 µs give 1250 ms.
    const double processor =
        static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1e3 +
        static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e3;
    std::printf("ready\n");
    std::fflush(stdout);
    // Stopping the sampler after "ready" ends its sampling and its processor use; without sampling
    // the value is 0.
    const long together = sampler ? sampler->stopped() : 0;
    const long program = peakResidentKiB();

    // The stored tree once more, step by step, into a view of its own.
    timer.start();
    StoredTreeText text = readStoredTreeText(form->configuration().tbstructura());
    const ComponentObject root = ParseComponentText(std::move(text.pieces), text.size);
    const double parse = lap(timer);
    // Taken after parsing and before the view exists, so the difference covers only the view's
    // tree.
    const long before = heapKiB();
    StoredTreeView view;
    timer.start();
    TreeView1Target target(view);
    TreeViewApplier(target).apply(root);
    const double nodes = lap(timer);
    // The parsed text stays held by `root`: the difference is the tree's own.
    const long tree = heapKiB() - before;
    std::printf("%.1f %.1f %.1f %.1f %ld %ld %.1f %.1f %ld %d %.1f\n", qt, window, load, paint,
                program, together, parse, nodes, tree, view.nodes().nodeCount(), processor);
    return 0;
}

} // namespace kelvane::bench
