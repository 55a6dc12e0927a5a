// Loads a 100,000-row synthetic Jet Baza.mdb made by kelvane-build, compares the time with an
// export of the same three tables by the command-line exporter, and times batches of locates.

#include "store/database.h"
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int SyntheticRows = 100000;

// Wraps text in single quotes for the shell; each embedded quote becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Runs the command through the shell and returns std::system's status, which the callers only test
// against zero.
int run(const QString& command) {
    return std::system(command.toLocal8Bit().constData());
}

// The synthetic file, made once per run; empty when the generator is not available.
const QString& syntheticFile() {
    // The file sits in a temporary folder named after the row count and is reused by later runs
    // once it exists; a failed generation leaves the path empty for the whole run.
    static const QString path = [] {
        const QString file = QDir::temp().filePath(
            QStringLiteral("kelvane-bench-store-%1/Baza.mdb").arg(SyntheticRows));
        QDir().mkpath(QFileInfo(file).path());
        if (QFileInfo::exists(file))
            return file;
        const QString tool = QStringLiteral(KELVANE_BUILD_TOOL);
        if (!QFileInfo(tool).isExecutable())
            return QString();
        // The generator's output is discarded; only its exit status decides whether the path is
        // kept.
        const int rc = run(QStringLiteral("%1 --synthetic %2 %3 > /dev/null")
                               .arg(shellQuoted(tool))
                               .arg(SyntheticRows)
                               .arg(shellQuoted(file)));
        return rc == 0 ? file : QString();
    }();
    return path;
}

// Each benchmark calls this first, so a missing file marks it skipped instead of timing nothing.
bool requireFile(benchmark::State& state) {
    if (syntheticFile().isEmpty()) {
        state.SkipWithError("kelvane-build --synthetic is not available: no file to load");
        return false;
    }
    return true;
}

void BM_LoadJetBaza(benchmark::State& state) {
    if (!requireFile(state))
        return;
    // Each iteration opens a fresh database so the whole load is timed; DoNotOptimize on the
    // engine keeps the open from being dropped.
    for (auto _ : state) {
        kelvane::Database database;
        database.open(syntheticFile());
        benchmark::DoNotOptimize(database.engine());
    }
}
// Wall time rather than processor time, so the load compares with the export benchmark, whose work
// runs in child processes.
BENCHMARK(BM_LoadJetBaza)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ExportThreeTables(benchmark::State& state) {
    if (!requireFile(state))
        return;
    const QString file = shellQuoted(syntheticFile());
    const QString command =
        QStringLiteral("mdb-export %1 konfigtree > /dev/null && mdb-export %1 structura > "
                       "/dev/null && mdb-export %1 prosedur > /dev/null")
            .arg(file);
    // The && chain stops at the first failing export, and that nonzero status marks the benchmark
    // as failed.
    for (auto _ : state)
        if (run(command) != 0)
            state.SkipWithError("mdb-export failed");
}
BENCHMARK(BM_ExportThreeTables)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// 10,000 locates per iteration: by num, by id and by name in turn, over rows spread through
// the table.
void BM_Locate10000(benchmark::State& state) {
    if (!requireFile(state))
        return;
    kelvane::Database database;
    database.open(syntheticFile());
    kelvane::KonfigTable table;
    table.open(database);
    const int count = table.recordCount();
    std::vector<std::int64_t> nums;
    std::vector<std::int64_t> ids;
    std::vector<QString> names;
    // Sampled before the timed loop: 3334 rows cover k = i / 3 up to 3333 when i reaches 9999.
    for (int i = 0; i < 3334; ++i) {
        // A stride of 7919 modulo the row count spreads the samples: with 100,000 rows, i = 13
        // gives 102,947 % 100,000 = 2947.
        const int row = static_cast<int>((static_cast<long long>(i) * 7919) % count);
        // rowsFrom yields rows starting at that position, so row 0 of the result is the sampled
        // row.
        const kelvane::ResultSet rows = table.rowsFrom(row);
        nums.push_back(rows.integer(0, kelvane::konfig::Num));
        ids.push_back(rows.integer(0, kelvane::konfig::Id));
        names.push_back(rows.text(0, kelvane::konfig::Name).toUpper());
    }
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 10000; ++i) {
            const auto k = static_cast<std::size_t>(i / 3);
            // i % 3 cycles through num, id and name, so each sampled row is looked up once by each
            // of the three keys.
            switch (i % 3) {
            case 0:
                found += table.locateInteger(QStringLiteral("num"), nums[k]);
                break;
            case 1:
                found += table.locateInteger(QStringLiteral("id"), ids[k]);
                break;
            default:
                found += table.locate(QStringLiteral("name"), names[k], {true, false});
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Locate10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
