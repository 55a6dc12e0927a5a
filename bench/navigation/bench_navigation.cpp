// The steps of a user over a large configuration (an SQLite Baza.mdb of 500,000 synthetic rows
// unless given, its "Справочники" topped up to 5,000 objects), each timed from the event to the
// finished drawing of its diagram and the paint of a window-sized view of it:
//   class       a tree click on "Справочники" (5,000 child boxes)
//   object      a tree click on an object of it
//   toolbar     the toolbar button "Справочники"
//   history     the history's "previous entry" button, then "show the selected entry"
//   back        a step back through the records shown
// Each step is repeated and its median taken, in the thread's processor time (which on a machine
// shared with other work says more than the wall time, printed beside it), and compared with the
// 20 ms under which a step looks instant. With --window the steps run in the main window
// (offscreen) instead of a headless view, and each ends with the synchronous repaint of the
// diagram widget, so the window's own share (tree selection, grids, widget) is counted too.
//   bench_navigation [--window] [ROWS]
#include "app/form1.h"
#include "app/storedtreemodel.h"
#include "app/storedtreeview.h"
#include "app/surfacewidget.h"
#include "bench/support/processortime.h"
#include "diagram/diagrams.h"
#include "diagram/surface.h"
#include "navigation/errorsink.h"
#include "navigation/headlessview.h"
#include "navigation/history.h"
#include "navigation/jumps.h"
#include "navigation/navigator.h"
#include "navigation/openedconfiguration.h"
#include "navigation/toolbarbuttons.h"
#include "store/treetext/loadtree.h"
#include "tools/builder/configuration.h"
#include "tools/builder/synthetic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace kelvane;
using namespace kelvane::bench;

namespace {

constexpr int DefaultRows = 500000;
constexpr int ClassObjects = 5000;
constexpr double BudgetMs = 20.0;
constexpr int Repeats = 15;
const QString BigClass = QStringLiteral("Справочники");

class Messages : public ErrorSink {
public:
    void showError(const QString& message) override {
        std::printf("message: %s\n", message.toUtf8().constData());
    }
};

QString syntheticFile(int rows) {
    const QString file =
        QDir::temp().filePath(QStringLiteral("kelvane-bench-navigation-%1/Baza.mdb").arg(rows));
    QDir().mkpath(QFileInfo(file).path());
    if (QFileInfo::exists(file))
        return file;
    builder::Configuration configuration = builder::syntheticConfiguration(rows);
    for (builder::Node& metadataClass : configuration.root.children) {
        if (metadataClass.name != BigClass)
            continue;
        const int model = metadataClass.children.empty() ? 0 : metadataClass.children[0].imageIndex;
        for (int i = static_cast<int>(metadataClass.children.size()); i < ClassObjects; ++i) {
            builder::Node object;
            object.name = QStringLiteral("Добавленный%1").arg(i + 1);
            object.imageIndex = model;
            metadataClass.children.push_back(std::move(object));
        }
    }
    builder::writeTables(file, builder::buildTables(configuration).all(), builder::Format::Sqlite);
    return file;
}

Time medianOf(const std::function<void()>& step, const std::function<void()>& before) {
    std::vector<Time> times;
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        if (before)
            before();
        times.push_back(timeOf(step));
    }
    return median(times);
}

int nodeNamed(const StoredNodes& nodes, const QString& name, int depth) {
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes.text(i) == name && nodes.depth(i) == depth)
            return i;
    return -1;
}

} // namespace

// The configuration opened and started, either headless or in a shown main window, and how the
// diagram reaches the screen after a step.
class Session {
public:
    Session(const QString& file, bool inWindow) {
        if (inWindow) {
            window_ = std::make_unique<TForm1>(messages_, file);
            window_->show();
            QApplication::processEvents();
            configuration_ = &window_->configuration();
            return;
        }
        headless_ = std::make_unique<OpenedConfiguration>(view_, messages_);
        headless_->open(file);
        headless_->start([&](Cursor& tbstructura) { LoadTree(tbstructura, view_.tree()); });
        configuration_ = headless_.get();
    }

    OpenedConfiguration& configuration() { return *configuration_; }
    const StoredNodes& nodes() const {
        return window_ ? window_->TreeView1->nodes().nodes() : view_.nodes();
    }

    // Headless: a window of the design size painted over the diagram; in the window: the diagram
    // widget repainted now.
    void paint() {
        if (window_) {
            window_->Image1->repaint();
            return;
        }
        QPainter painter(&picture_);
        configuration_->diagrams().surface().paint(painter, picture_.rect());
    }

private:
    Messages messages_;
    HeadlessView view_;
    std::unique_ptr<OpenedConfiguration> headless_;
    std::unique_ptr<TForm1> window_;
    OpenedConfiguration* configuration_ = nullptr;
    QImage picture_{765, 450, QImage::Format_RGB32};
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool inWindow = arguments.contains(QStringLiteral("--window"));
    int rows = DefaultRows;
    for (const QString& argument : arguments.mid(1))
        if (!argument.startsWith(QLatin1Char('-')))
            rows = argument.toInt();
    const QString file = syntheticFile(rows);

    Session session(file, inWindow);
    OpenedConfiguration& configuration = session.configuration();
    const StoredNodes& nodes = session.nodes();
    const int bigClass = nodeNamed(nodes, BigClass, 1);
    if (bigClass < 0) {
        std::printf("no class %s\n", BigClass.toUtf8().constData());
        return 1;
    }
    const int object = bigClass + 1 + nodes.descendants(bigClass) / 2;
    std::printf("rows %d, %s with %d objects, %s\n", nodes.size(), BigClass.toUtf8().constData(),
                nodes.childCount(bigClass), inWindow ? "in the window" : "headless");
    const auto paint = [&] { session.paint(); };
    const auto clickTree = [&](int index) {
        configuration.run([&] { configuration.navigator().TreeView1Click(index); });
        paint();
    };
    const ToolbarButton* button = nullptr;
    for (const ToolbarButton& candidate : toolbarButtons())
        if (candidate.caption == BigClass)
            button = &candidate;

    struct Step {
        const char* name;
        std::function<void()> run;
        std::function<void()> before;
    };
    const std::vector<Step> steps{
        {"class (tree click)", [&] { clickTree(bigClass); }, [&] { clickTree(0); }},
        {"object (tree click)", [&] { clickTree(object); }, [&] { clickTree(bigClass); }},
        {"toolbar jump",
         [&] {
             configuration.run([&] { configuration.jumps().press(*button); });
             paint();
         },
         [&] { clickTree(object); }},
        {"history entry shown",
         [&] {
             configuration.run([&] {
                 configuration.history().ButNav3Click();
                 configuration.history().ButNav5Click();
             });
             paint();
         },
         [&] {
             clickTree(bigClass);
             clickTree(object);
         }},
        {"back (Alt+Left)",
         [&] {
             configuration.run([&] { configuration.history().backForward().back(); });
             paint();
         },
         [&] {
             clickTree(bigClass);
             clickTree(object);
         }},
    };
    double worst = 0;
    for (const Step& step : steps) {
        const Time time = medianOf(step.run, step.before);
        std::printf("  %-22s median %7.2f ms (wall %7.2f) = %.2f of the %.0f ms budget\n",
                    step.name, time.processorMs, time.wallMs, time.processorMs / BudgetMs,
                    BudgetMs);
        worst = std::max(worst, time.processorMs);
    }
    std::printf("  slowest step %.2f ms = %.2f of the budget\n", worst, worst / BudgetMs);
    return 0;
}
