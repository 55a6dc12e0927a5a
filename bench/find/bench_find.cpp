// Times what "Найти…" costs over a synthetic configuration of 500,000 rows (an SQLite Baza.mdb
// made by the builder): building the index on the first Ctrl+F against opening the database, and
// every keystroke of a few typed names, in the index alone and through the popup with its list.
// Each keystroke is timed five times and its median taken; the worst keystroke is compared with
// the budget of 15 ms. Times are the thread's processor time, which on a machine shared with
// other work says more than the wall time (printed beside it).
#include "app/findpopup.h"
#include "bench/support/processortime.h"
#include "navigation/findindex.h"
#include "store/database.h"
#include "tools/builder/configuration.h"
#include "tools/builder/synthetic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kelvane;
using namespace kelvane::bench;

namespace {

constexpr int DefaultRows = 500000;
constexpr double BudgetMs = 15.0;
constexpr int Repeats = 5;

QString syntheticFile(int rows) {
    const QString file =
        QDir::temp().filePath(QStringLiteral("kelvane-bench-find-%1/Baza.mdb").arg(rows));
    QDir().mkpath(QFileInfo(file).path());
    if (!QFileInfo::exists(file))
        builder::writeTables(file,
                             builder::buildTables(builder::syntheticConfiguration(rows)).all(),
                             builder::Format::Sqlite);
    return file;
}

// Types each word one character at a time; prints the slowest and mean keystroke per word and
// returns the slowest of all. `undo` runs untimed before each repeat of a keystroke.
Time typeWords(const char* what, const std::function<void(const QString&)>& keystroke,
               const std::function<void(const QString&)>& undo = {}) {
    const char* const words[] = {"РеализацияТоваровУслуг",
                                 "ОбработкаПроведения",
                                 "номенклатура",
                                 "ёмкость",
                                 "а",
                                 "е",
                                 "о",
                                 "Склад1",
                                 "zzzz"};
    std::printf("%s\n", what);
    Time worst;
    for (const char* word : words) {
        const QString text = QString::fromUtf8(word);
        Time slowest;
        double sum = 0;
        for (qsizetype length = 1; length <= text.size(); ++length) {
            std::vector<Time> times;
            for (int repeat = 0; repeat < Repeats; ++repeat) {
                if (undo)
                    undo(text.left(length - 1));
                times.push_back(timeOf([&] { keystroke(text.left(length)); }));
            }
            const Time time = median(times);
            if (time.processorMs > slowest.processorMs)
                slowest = time;
            sum += time.processorMs;
        }
        std::printf("  %s keystrokes %2lld  slowest %6.2f ms (wall %6.2f)  mean %6.2f ms\n",
                    text.leftJustified(24).toUtf8().constData(),
                    static_cast<long long>(text.size()), slowest.processorMs, slowest.wallMs,
                    sum / static_cast<double>(text.size()));
        if (slowest.processorMs > worst.processorMs)
            worst = slowest;
    }
    std::printf("  slowest keystroke %.2f ms (wall %.2f) = %.2f of the %.0f ms budget\n",
                worst.processorMs, worst.wallMs, worst.processorMs / BudgetMs, BudgetMs);
    return worst;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : DefaultRows;
    const QString file = syntheticFile(rows);

    Database database;
    const Time open = timeOf([&] { database.open(file); });
    FindIndex index;
    const Time build = timeOf([&] { index = FindIndex::read(database); });
    std::printf("rows %d, names %d\n", rows, index.size());
    std::printf(
        "open the database %.0f ms (wall %.0f); build the index on the first Ctrl+F %.0f ms "
        "(wall %.0f) = %.2f of the open; nothing is built at start-up\n",
        open.processorMs, open.wallMs, build.processorMs, build.wallMs,
        build.processorMs / open.processorMs);

    int found = 0;
    typeWords("index search per keystroke (first 1,000 ranked, every match counted)",
              [&](const QString& text) { found += index.search(text).total; });

    QWidget window;
    window.resize(950, 587);
    FindPopup popup([&] { return std::move(index); }, &window);
    window.show();
    popup.open();
    QApplication::processEvents();
    typeWords(
        "popup per keystroke (search, list of up to 1,000 rows, count, painting)",
        [&](const QString& text) {
            popup.edit()->setText(text);
            QApplication::processEvents();
        },
        [&](const QString& before) {
            popup.edit()->setText(before);
            QApplication::processEvents();
        });
    return found > 0 ? 0 : 1;
}
