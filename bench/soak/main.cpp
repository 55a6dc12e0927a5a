// kelvane-soak: a long random navigation over a large synthetic configuration, offscreen, with
// the invariants checked after every step. Prints the steps per second and the resident memory
// at step 1,000 and at the end; exits with status 1 at the first broken invariant or message.
//   kelvane-soak [--rows N] [--steps N] [--seed N] [--database Baza.mdb]
#include "bench/soak/soakrun.h"
#include "store/error.h"
#include "tools/builder/configuration.h"
#include "tools/builder/synthetic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

// Defaults are 100,000 rows, 20,000 steps and seed 1. An empty database means a synthetic one is
// built.
struct Options {
    int rows = 100000;
    int steps = 20000;
    std::uint32_t seed = 1;
    QString database;
};

// Arguments after the program name are read as name-value pairs. An unknown name or a value that
// does not convert throws Error.
Options parse(QStringList arguments) {
    Options options;
    arguments.removeFirst();
    // The loop stops before a trailing lone name. For example, "--rows 5 --steps" handles the
    // first pair, then leaves 3 arguments, which is odd, so the check below names "--steps".
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        bool ok = true;
        if (name == QLatin1String("--rows"))
            options.rows = value.toInt(&ok);
        else if (name == QLatin1String("--steps"))
            options.steps = value.toInt(&ok);
        else if (name == QLatin1String("--seed"))
            options.seed = value.toUInt(&ok);
        else if (name == QLatin1String("--database"))
            options.database = value;
        else
            ok = false;
        if (!ok)
            throw kelvane::Error(QStringLiteral("Неверный параметр %1 %2").arg(name, value));
    }
    if (arguments.size() % 2 != 0)
        throw kelvane::Error(QStringLiteral("Параметр %1 без значения").arg(arguments.last()));
    return options;
}

// The second field of statm is the count of resident pages, converted to MiB; for example, 25,600
// pages of 4096 bytes give 100 MiB. An unreadable file gives 0.
double residentMegabytes() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

int run(const Options& options) {
    QTextStream out(stdout);
    // The temporary directory lives until run returns, so a generated database is removed at the
    // end.
    QTemporaryDir dir;
    QString path = options.database;
    if (path.isEmpty()) {
        using namespace kelvane::builder;
        path = dir.filePath(QStringLiteral("Baza.mdb"));
        // Without --database, a synthetic configuration of options.rows rows is written as a Jet
        // file.
        writeTables(path, buildTables(syntheticConfiguration(options.rows)).all(), Format::Jet);
    }
    kelvane::soak::SoakRun soak(path, options.seed);
    // Problems from opening and starting are reported before any step is taken.
    if (!soak.problems().isEmpty()) {
        out << "start: " << soak.problems().join(QLatin1Char('\n')) << Qt::endl;
        return 1;
    }
    double residentAt1000 = 0;
    QElapsedTimer timer;
    timer.start();
    // Problems are checked after every step; the first one ends the run with status 1 and the step
    // number.
    for (int step = 1; step <= options.steps; ++step) {
        soak.step();
        if (!soak.problems().isEmpty()) {
            out << "step " << step << ": " << soak.problems().join(QLatin1Char('\n')) << Qt::endl;
            return 1;
        }
        // Stays 0 when fewer than 1,000 steps are run.
        if (step == 1000)
            residentAt1000 = residentMegabytes();
    }
    // The rate covers the actions and their invariant checks together.
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    out << "steps: " << options.steps << ", " << seconds << " s, "
        << static_cast<double>(options.steps) / seconds << " steps/s" << Qt::endl;
    out << "resident memory: " << residentAt1000 << " MiB at step 1000, " << residentMegabytes()
        << " MiB at the end" << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // An Error from parse or run is printed to stderr and gives status 1.
    try {
        return run(parse(application.arguments()));
    } catch (const kelvane::Error& error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return 1;
    }
}
