// Start-up on large configurations against the command-line exporter, and the memory of the
// program and its reader together. For each row count (default 100,000 and 500,000) it makes a
// synthetic Jet Baza.mdb with kelvane-build (kept in the temporary folder between runs) and
// prints, as medians of five runs:
//   start-up   kelvane-render DIR 0 out.png on that file minus the same on a 35-row file: opening
//              the file, loading the tables and drawing the first diagram;
//   export     mdb-export of konfigtree and prosedur of the same file;
//   ratio      start-up / export;
// and, from one start in a process of its own (this program with --once DIR, which runs the
// same steps as kelvane-render and reports its getrusage peaks):
//   program    peak resident memory of the program's process;
//   reader     peak resident memory of the reader program (its only child);
//   image      the pages of the tables handed over in shared memory that the program touched,
//              which both peaks count (the reader wrote every page of it);
//   together   the peak of program and reader together, sampled every millisecond as the sum of
//              their proportional resident memory (Pss: a shared page counts once in the sum).
// Then the same for the window (this program with --window DIR, which starts the window as
// `kelvane FILE` does, offscreen), the median of five starts:
//   window     from exec until the window shows the tree and the first diagram, minus the same on
//              the 35-row file;
//   ratio      window / export;
//   qt, empty, load, paint   the steps of that start (the toolkit; the window built and on screen,
//              empty; the load after its first paint: the file's opening, the tree and the first
//              diagram; the paint of what was loaded);
//   program, together   the peaks as above, from a sixth start that samples them (sampling
//              slows a start); above empty: the program's peak over the same on the 35-row file;
//   parse, nodes  the stored tree loaded once more: the text read, converted and parsed, and its
//              nodes decoded into a tree view's model;
//   tree       the heap that tree view holds, and per node;
//   cpu        the processor time of the window's process until it is ready, without the reader's
//              (on a machine shared with other work it varies less than the wall time).
//   bench_startup [ROWS...]
// With --hostile it makes instead the files that a hostile sender could: a structura text of
// 200 MB, a konfigtree of 5,000,000 rows, a file of 2 GiB of empty pages after the tables, and
// prints for each how the start ended (the message, or "opened") and the same peaks.
//   bench_startup --hostile
#include "bench/isolation/processmemory.h"
#include "bench/isolation/windowstart.h"
#include "navigation/errorsink.h"
#include "navigation/headlessview.h"
#include "navigation/openedconfiguration.h"
#include "tools/builder/configuration.h"
#include "tools/builder/synthetic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int TinyRows = 35;

class RecordingSink : public kelvane::ErrorSink {
public:
    void showError(const QString& message) override {
        if (messages.isEmpty())
            messages << message;
    }
    QStringList messages;
};

QString folderFor(int rows) {
    const QString folder =
        QDir::temp().filePath(QStringLiteral("kelvane-bench-startup-%1").arg(rows));
    const QString file = QDir(folder).filePath(QStringLiteral("Baza.mdb"));
    if (!QFileInfo::exists(file)) {
        QDir().mkpath(folder);
        if (QProcess::execute(QStringLiteral(KELVANE_BUILD_TOOL),
                              {QStringLiteral("--synthetic"), QString::number(rows), file}) != 0) {
            QTextStream(stderr) << "kelvane-build failed for " << rows << " rows" << Qt::endl;
            std::exit(1);
        }
    }
    return folder;
}

double runMilliseconds(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTextStream(stderr) << program << " " << arguments.join(QLatin1Char(' ')) << " failed"
                            << Qt::endl;
        std::exit(1);
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double renderMilliseconds(const QString& folder) {
    const QString png = QDir::temp().filePath(QStringLiteral("kelvane-bench-startup.png"));
    return runMilliseconds(QStringLiteral(KELVANE_RENDER_TOOL), {folder, QStringLiteral("0"), png});
}

double exportMilliseconds(const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("Baza.mdb"));
    return runMilliseconds(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"),
                            QStringLiteral("mdb-export \"$0\" konfigtree >/dev/null && "
                                           "mdb-export \"$0\" prosedur >/dev/null"),
                            file});
}

// Resident kibibytes of the mapping of the handed-over tables in this process.
long residentImageKiB() {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    bool inImage = false;
    long resident = 0;
    // A mapping's header line starts with its address range; its fields ("Rss:   12 kB") follow.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (!first.endsWith(':'))
            inImage = line.contains("kelvane-tables");
        else if (inImage && first == "Rss:")
            resident += line.mid(4).trimmed().split(' ').first().toLong();
    }
    return resident;
}

// The start of kelvane-render in this process; prints the peaks as "program reader image
// together", then the first message of a start that failed.
int once(const QString& folder) {
    kelvane::bench::MemorySampler sampler;
    kelvane::HeadlessView view(kelvane::HeadlessView::Tree::MatchingTable);
    RecordingSink sink;
    kelvane::OpenedConfiguration configuration(view, sink);
    configuration.open(QDir(folder).filePath(QStringLiteral("Baza.mdb")));
    configuration.start({});
    configuration.run([&] {
        configuration.ADOTable1().locate(QStringLiteral("num"), QStringLiteral("0"), {true, true});
    });
    const long together = sampler.stopped();
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("%ld %ld %ld %ld\n", kelvane::bench::peakResidentKiB(), children.ru_maxrss,
                residentImageKiB(), together);
    if (!sink.messages.isEmpty())
        std::printf("%s\n", sink.messages.first().toUtf8().constData());
    return 0;
}

struct Peaks {
    double program = 0; // MiB
    double reader = 0;
    double image = 0;
    double together = 0;
    QString message; // empty when the start succeeded
    double milliseconds = 0;
};

Peaks measureOnce(const QString& folder) {
    QProcess measure;
    QElapsedTimer timer;
    timer.start();
    measure.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), folder});
    measure.waitForFinished(-1);
    Peaks peaks;
    peaks.milliseconds = static_cast<double>(timer.elapsed());
    const QList<QByteArray> lines = measure.readAllStandardOutput().split('\n');
    const QList<QByteArray> numbers = lines.first().trimmed().split(' ');
    if (measure.exitStatus() != QProcess::NormalExit || numbers.size() != 4) {
        peaks.message = QStringLiteral("the measuring process ended abnormally (%1)")
                            .arg(QString::fromUtf8(measure.readAllStandardError().left(300)));
        return peaks;
    }
    peaks.program = numbers[0].toDouble() / 1024;
    peaks.reader = numbers[1].toDouble() / 1024;
    peaks.image = numbers[2].toDouble() / 1024;
    peaks.together = numbers[3].toDouble() / 1024;
    if (lines.size() > 1)
        peaks.message = QString::fromUtf8(lines[1]);
    return peaks;
}

// One start of the window in a process of its own.
struct WindowRun {
    double shownMs = 0;    // exec until the loaded window is painted
    QList<double> numbers; // the line windowStart prints
};

WindowRun measureWindow(const QString& folder, bool sample) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    QStringList arguments{QStringLiteral("--window"), folder};
    if (sample)
        arguments << QStringLiteral("--sample");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    WindowRun run;
    while (run.shownMs == 0 && child.waitForReadyRead(-1))
        if (child.canReadLine() && child.readLine().trimmed() == "ready")
            run.shownMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(-1);
    for (const QByteArray& number : child.readAllStandardOutput().trimmed().split(' '))
        run.numbers << number.toDouble();
    if (run.shownMs == 0 || run.numbers.size() != 11) {
        QTextStream(stderr) << "the window did not start on " << folder << Qt::endl;
        std::exit(1);
    }
    return run;
}

// The steps of the median start, the memory of one more start sampled.
WindowRun medianWindow(const QString& folder) {
    std::vector<WindowRun> runs;
    for (int run = 0; run < Runs; ++run)
        runs.push_back(measureWindow(folder, false));
    std::sort(runs.begin(), runs.end(),
              [](const WindowRun& a, const WindowRun& b) { return a.shownMs < b.shownMs; });
    WindowRun result = runs[runs.size() / 2];
    const WindowRun sampled = measureWindow(folder, true);
    result.numbers[4] = sampled.numbers[4];
    result.numbers[5] = sampled.numbers[5];
    return result;
}

void printWindows(const std::vector<int>& counts, const std::vector<double>& exports,
                  const QString& tiny) {
    const WindowRun empty = medianWindow(tiny);
    std::printf("\n%9s %10s %7s %6s %7s %6s %6s %12s %13s %12s %6s %6s %9s %6s %6s\n", "rows",
                "window ms", "ratio", "qt", "empty", "load", "paint", "program MiB", "together MiB",
                "above empty", "parse", "nodes", "tree MiB", "B/node", "cpu");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const WindowRun run = medianWindow(folderFor(counts[i]));
        const QList<double>& n = run.numbers;
        const double window = run.shownMs - empty.shownMs;
        std::printf("%9d %10.0f %7.2f %6.0f %7.0f %6.0f %6.0f %12.1f %13.1f %12.1f %6.0f %6.0f "
                    "%9.1f %6.0f %6.0f\n",
                    counts[i], window, window / exports[i], n[0], n[1], n[2], n[3], n[4] / 1024,
                    n[5] / 1024, (n[4] - empty.numbers[4]) / 1024, n[6], n[7], n[8] / 1024,
                    n[9] > 0 ? n[8] * 1024 / n[9] : 0.0, n[10]);
        std::fflush(stdout);
    }
}

// Writes the tables of a synthetic configuration of `rows` rows after `edit` changed them.
QString hostileFolder(const QString& name, int rows,
                      const std::function<void(kelvane::builder::Tables&)>& edit) {
    using namespace kelvane::builder;
    const QString folder = QDir::temp().filePath(QStringLiteral("kelvane-bench-hostile-") + name);
    const QString file = QDir(folder).filePath(QStringLiteral("Baza.mdb"));
    if (!QFileInfo::exists(file)) {
        QDir().mkpath(folder);
        Tables tables = buildTables(syntheticConfiguration(rows));
        edit(tables);
        writeTables(file, tables.all(), Format::Jet);
    }
    return folder;
}

int hostile() {
    constexpr qint64 TwoGiB = qint64{2} << 30;
    const QString bigText =
        hostileFolder(QStringLiteral("structura"), TinyRows, [](kelvane::builder::Tables& tables) {
            tables.structura.rows[0][1] = QString(200'000'000, QLatin1Char('A'));
        });
    const QString emptyPages =
        hostileFolder(QStringLiteral("empty-pages"), TinyRows, [](kelvane::builder::Tables&) {});
    QFile padded(QDir(emptyPages).filePath(QStringLiteral("Baza.mdb")));
    if (padded.size() != TwoGiB)
        padded.resize(TwoGiB);
    // The tree text of so many rows would be over a memo's limit: the file carries a short one.
    const QString manyRows =
        hostileFolder(QStringLiteral("rows"), 5'000'000, [](kelvane::builder::Tables& tables) {
            tables.structura.rows[0][1] = QStringLiteral("{}");
        });
    std::printf("%-40s %10s %12s %11s %13s  %s\n", "file", "ms", "program MiB", "reader MiB",
                "together MiB", "outcome");
    for (const auto& [name, folder] :
         {std::pair{"structura text of 200 MB", bigText},
          std::pair{"konfigtree of 5,000,000 rows", manyRows},
          std::pair{"2 GiB of empty pages after the tables", emptyPages}}) {
        const Peaks peaks = measureOnce(folder);
        std::printf("%-40s %10.0f %12.1f %11.1f %13.1f  %s\n", name, peaks.milliseconds,
                    peaks.program, peaks.reader, peaks.together,
                    peaks.message.isEmpty() ? "opened" : peaks.message.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--window")
        return kelvane::bench::windowStart(argc, argv, QString::fromLocal8Bit(argv[2]),
                                           argc == 4 && QByteArray(argv[3]) == "--sample");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--once"))
        return once(args[2]);
    if (args.size() == 2 && args[1] == QLatin1String("--hostile"))
        return hostile();
    std::vector<int> counts;
    for (int i = 1; i < args.size(); ++i)
        counts.push_back(args[i].toInt());
    if (counts.empty())
        counts = {100000, 500000};

    const QString tiny = folderFor(TinyRows);
    std::vector<double> exportsOf;
    std::printf("%9s %12s %11s %7s %12s %11s %10s %13s\n", "rows", "start-up ms", "export ms",
                "ratio", "program MiB", "reader MiB", "image MiB", "together MiB");
    for (int rows : counts) {
        const QString folder = folderFor(rows);
        std::vector<double> startups;
        std::vector<double> exports;
        for (int run = 0; run < Runs; ++run) {
            startups.push_back(renderMilliseconds(folder) - renderMilliseconds(tiny));
            exports.push_back(exportMilliseconds(folder));
        }
        const Peaks peaks = measureOnce(folder);
        if (!peaks.message.isEmpty()) {
            QTextStream(stderr) << peaks.message << Qt::endl;
            return 1;
        }
        const double startup = median(startups);
        const double exported = median(exports);
        exportsOf.push_back(exported);
        std::printf("%9d %12.0f %11.0f %7.2f %12.1f %11.1f %10.1f %13.1f\n", rows, startup,
                    exported, startup / exported, peaks.program, peaks.reader, peaks.image,
                    peaks.together);
        std::fflush(stdout);
    }
    printWindows(counts, exportsOf, tiny);
    return 0;
}
