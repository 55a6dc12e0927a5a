/*
 * Benchmarks writing a Jet database with Google Benchmark: a konfigtree table of many rows, and a
 * one-row table holding a long memo. Each iteration writes the whole file again to the same path
 * in a temporary directory. Afterwards the size of the last file written is reported, along with
 * the rate of rows or bytes.
 */
#include "store/konfigcolumns.h"
#include "tools/builder/configuration.h"
#include "tools/jetwriter/jetwriter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using kelvane::jet::ColumnType;
using kelvane::jet::TableDefinition;
using kelvane::jet::Value;
namespace konfig = kelvane::konfig;

// Table konfigtree as the builder lays it out, with Cyrillic texts and a memo in every tenth row.
TableDefinition konfigtreeLike(int rowCount) {
    // Starts from the builder's empty konfigtree, so the columns match the builder's layout and
    // only rows are added.
    TableDefinition table = kelvane::builder::emptyTables().konfigtree;
    const QString module =
        QString::fromUtf8("Процедура ПриЗаписи(Отказ)\n\tКонецПроцедуры\n").repeated(12);
    for (int i = 0; i < rowCount; ++i) {
        std::vector<Value> row(konfig::ColumnCount);
        row[konfig::Id] = std::int64_t{i + 1};
        row[konfig::Num] = std::int64_t{i};
        // Gives every parent 20 children: rows 0 to 19 get parent 0, and rows 20 to 39 get parent
        // 1.
        row[konfig::IdParent] = std::int64_t{i / 20};
        row[konfig::Name] = QString::fromUtf8("Реквизит%1").arg(i);
        row[konfig::ImageIndex] = std::int64_t{i % 94};
        row[konfig::Type] = QString::fromUtf8("Стр");
        // Rows 0, 10, 20 and so on carry the module text, which is two lines repeated 12 times;
        // all other rows leave the memo empty.
        row[konfig::ModText] = i % 10 == 0 ? Value(module) : Value();
        row[konfig::Col1] = std::int64_t{i % 100};
        // Fills every group-count column from FirstGroupCount to LastGroupCount inclusive with its
        // offset 0, 1, 2 and so on.
        for (int c = 0; c <= konfig::LastGroupCount - konfig::FirstGroupCount; ++c)
            row[konfig::FirstGroupCount + c] = std::int64_t{c};
        row[konfig::Cinonim] = QString::fromUtf8("Синоним %1").arg(i);
        row[konfig::Cinonim + 1] = QString(); // komment
        row[konfig::ImageIndexType] = std::int64_t{i % 40};
        for (int c = konfig::ImageIndexType + 1; c < konfig::ColumnCount; ++c)
            row[c] =
                (c - konfig::ImageIndexType) % 2 == 0 ? Value(QString::fromUtf8("Да")) : Value();
        table.rows.push_back(std::move(row));
    }
    return table;
}

void BM_WriteKonfigtree(benchmark::State& state) {
    const std::vector<TableDefinition> tables{konfigtreeLike(static_cast<int>(state.range(0)))};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    for (auto _ : state) {
        kelvane::jet::writeDatabase(path, tables);
    }
    const double bytes = static_cast<double>(QFileInfo(path).size());
    state.counters["file_MB"] = bytes / 1e6;
    // kIsRate divides the rows written over all iterations by the elapsed time, giving rows per
    // second.
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(state.range(0)) *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
// Measured in real time, since the work is mostly writing the file.
BENCHMARK(BM_WriteKonfigtree)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteLongMemo(benchmark::State& state) {
    const std::vector<TableDefinition> tables{
        {QStringLiteral("structura"),
         {{QStringLiteral("id"), ColumnType::Long}, {QStringLiteral("text"), ColumnType::Memo}},
         {{std::int64_t{1}, QString(static_cast<qsizetype>(state.range(0)), QChar(0x0416))}}}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    for (auto _ : state) {
        kelvane::jet::writeDatabase(path, tables);
    }
    // A QString stores 2 bytes per character, so 4,000,000 characters count as 8,000,000 bytes per
    // iteration.
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_WriteLongMemo)->Arg(4'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
