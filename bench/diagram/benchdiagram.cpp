// Redraw time of each drawing routine on the largest realistic cases, next to one fill of a
// 3000 x 3000 picture (what every redraw cost when the surface was such a picture), and the time
// from a click to the finished picture of the window on a class of 5,000 objects. Prints each
// time's ratio to the fill, and the memory the surface holds for a class of 20,000 objects.
#include "diagram/color.h"
#include "diagram/diagramhost.h"
#include "diagram/diagrams.h"
#include "diagram/hitregions.h"
#include "diagram/surface.h"
#include "diagram/surfaceclicks.h"
#include "store/database.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"
#include "store/query.h"
#include "tools/builder/configuration.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace kelvane;

class CountingHost : public DiagramHost {
public:
    void setEd1(const QString&) override {}
    void setEd2(const QString&) override {}
    void recordVisit(std::int32_t, const QString&, const QString&) override { ++visits; }
    long visits = 0;
};

builder::Node node(const QString& name, std::vector<builder::Node> children = {}) {
    builder::Node n;
    n.name = name;
    n.children = std::move(children);
    return n;
}

std::vector<builder::Node> numbered(const QString& prefix, int count,
                                    std::vector<builder::Node> children = {}) {
    std::vector<builder::Node> nodes;
    for (int i = 1; i <= count; ++i)
        nodes.push_back(node(QStringLiteral("%1 номер %2").arg(prefix).arg(i), children));
    return nodes;
}

// Root with 35 classes; Справочники holds 240 catalogs, Документы 5,000 and Регистры 20,000; the
// catalog Большой has 60 attributes, 10 tabular sections of 30 attributes, 20 forms and 150
// procedures; Широкий has 300 attributes.
builder::Node configuration() {
    std::vector<builder::Procedure> procedures;
    for (int i = 1; i <= 150; ++i)
        procedures.push_back({QStringLiteral("ОбработкаСобытия%1").arg(i),
                              i % 3 ? QStringLiteral("Процедура") : QStringLiteral("Функция")});
    builder::Node big =
        node(QStringLiteral("Большой"),
             {node(QStringLiteral("Реквизиты"), numbered(QStringLiteral("Реквизит"), 60)),
              node(QStringLiteral("Табличные части"),
                   numbered(QStringLiteral("Таблица"), 10, numbered(QStringLiteral("Поле"), 30))),
              node(QStringLiteral("Формы"), numbered(QStringLiteral("Форма"), 20))});
    big.procedures = std::move(procedures);
    std::vector<builder::Node> catalogs = numbered(QStringLiteral("Справочник"), 238);
    catalogs.push_back(std::move(big));
    catalogs.push_back(
        node(QStringLiteral("Широкий"),
             {node(QStringLiteral("Реквизиты"), numbered(QStringLiteral("Атрибут"), 300))}));
    std::vector<builder::Node> classes{
        node(QStringLiteral("Общие")), node(QStringLiteral("Справочники"), std::move(catalogs)),
        node(QStringLiteral("Документы"), numbered(QStringLiteral("Документ"), 5000)),
        node(QStringLiteral("Регистры"), numbered(QStringLiteral("Регистр"), 20000))};
    for (builder::Node& extra : numbered(QStringLiteral("Класс"), 31))
        classes.push_back(std::move(extra));
    return node(QStringLiteral("Конфигурация"), std::move(classes));
}

struct World {
    World() {
        const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
        const builder::Tables tables =
            builder::buildTables(builder::Configuration{configuration()});
        builder::writeTables(path, tables.all(), builder::Format::Sqlite);
        database.open(path);
        adoTable1.open(database);
        diagrams = std::make_unique<Diagrams>(database, adoTable1, host);
    }
    QTemporaryDir dir;
    Database database;
    KonfigTable adoTable1;
    CountingHost host;
    std::unique_ptr<Diagrams> diagrams;
};

World& world() {
    static World instance;
    return instance;
}

// The fill of the old surface: every row of a 3000 x 3000 picture, as one run of pixels.
void BM_FillOldSurface(benchmark::State& state) {
    QImage picture(Surface::MinimumSize, Surface::MinimumSize, QImage::Format_RGB32);
    const QRgb background = fromBgr(bgr::Background).rgb();
    for (auto _ : state) {
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            std::fill(line, line + picture.width(), background);
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void redraw(benchmark::State& state, const QString& column, std::int64_t key,
            void (Diagrams::*routine)()) {
    World& w = world();
    w.adoTable1.locateInteger(column, key);
    for (auto _ : state)
        (w.diagrams.get()->*routine)();
}

// Locates by name the first row with that name and redraws its diagram.
void redrawNamed(benchmark::State& state, const char* name, void (Diagrams::*routine)()) {
    World& w = world();
    w.adoTable1.locate(QStringLiteral("name"), QString::fromUtf8(name), {true, false});
    for (auto _ : state)
        (w.diagrams.get()->*routine)();
}

void BM_RootWith35Classes(benchmark::State& state) {
    redraw(state, QStringLiteral("num"), 0, &Diagrams::diagramKorn);
}
void BM_ClassWith240Objects(benchmark::State& state) {
    redrawNamed(state, "Справочники", &Diagrams::diagramObject);
}
void BM_LargeObject(benchmark::State& state) {
    redrawNamed(state, "Большой", &Diagrams::diagramObject1);
}
void BM_AttributesNodeOf300(benchmark::State& state) {
    World& w = world();
    w.adoTable1.locate(QStringLiteral("name"), QStringLiteral("Широкий"), {true, false});
    // Реквизиты of Широкий is the row right after it in pre-order.
    const std::int64_t id = w.adoTable1.fieldAsInteger(0) + 1;
    redraw(state, QStringLiteral("id"), id, &Diagrams::diagramObject1);
}

// A point inside the hit region of the box with that caption.
QPoint boxNamed(const HitRegions& regions, const QString& name) {
    const MemTable& table = regions.MemKordinat();
    for (int row = 0; row < table.recordCount(); ++row)
        if (table.value(row, HitRegions::Name).toString() == name)
            return {table.value(row, HitRegions::X1).toInt() + 1,
                    table.value(row, HitRegions::Y1).toInt() + 1};
    return {};
}

// A click on the box of Документы in the root diagram, the class's drawing and the painting of
// a window of 1920 x 1080 device pixels over it at `scale` device pixels per surface pixel.
void clickToPicture(benchmark::State& state, qreal scale) {
    World& w = world();
    Diagrams& diagrams = *w.diagrams;
    QImage screen(1920, 1080, QImage::Format_RGB32);
    const QSize window = screen.size() / scale;
    for (auto _ : state) {
        state.PauseTiming();
        w.adoTable1.locateInteger(QStringLiteral("num"), 0);
        diagrams.diagramKorn();
        const QPoint at = boxNamed(diagrams.hitRegions(), QStringLiteral("Документы"));
        state.ResumeTiming();
        diagrams.clicks().Image1MouseUp(Qt::LeftButton, at.x(), at.y());
        diagrams.diagramObject();
        QPainter painter(&screen);
        painter.scale(scale, scale);
        diagrams.surface().paint(painter, QRect(QPoint(0, 0), window));
    }
}

// The part of the click that is the class's child query: its 5,000 rows fetched whole.
void BM_ChildQueryOf5000(benchmark::State& state) {
    World& w = world();
    w.adoTable1.locate(QStringLiteral("name"), QStringLiteral("Документы"), {true, false});
    const QString text = QStringLiteral("SELECT * FROM konfigtree WHERE (konfigtree.id_parent=%1) "
                                        "Order by num;")
                             .arg(w.adoTable1.fieldAsInteger(konfig::Num));
    Query children(QStringLiteral("children"), w.database);
    for (auto _ : state)
        children.reopen(text);
}

void BM_ClickToPictureOf5000(benchmark::State& state) {
    clickToPicture(state, 1);
}
void BM_ClickToPictureOf5000AtRatio2(benchmark::State& state) {
    clickToPicture(state, 2);
}

// The pointer over the class of 20,000 objects: the region under it looked up, as each mouse move
// does for the hand cursor and the tooltip.
void BM_HoverOver20000(benchmark::State& state) {
    World& w = world();
    w.adoTable1.locate(QStringLiteral("name"), QStringLiteral("Регистры"), {true, false});
    w.diagrams->diagramObject();
    const QPoint at = boxNamed(w.diagrams->hitRegions(), QStringLiteral("Регистр номер 10000"));
    for (auto _ : state)
        benchmark::DoNotOptimize(w.diagrams->hitRegions().FindHitRegion(at.x(), at.y()));
}

BENCHMARK(BM_FillOldSurface)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RootWith35Classes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClassWith240Objects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LargeObject)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AttributesNodeOf300)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChildQueryOf5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickToPictureOf5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickToPictureOf5000AtRatio2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HoverOver20000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Shows the results as usual and keeps each one's median real time per iteration over the
// repetitions, in milliseconds (the machine may be shared: the median steadies the ratios).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> milliseconds;
};

void printRatios(const std::map<std::string, double>& milliseconds) {
    const auto fill = milliseconds.find("BM_FillOldSurface");
    if (fill == milliseconds.end())
        return;
    std::printf("\n%-34s %10s %14s\n", "benchmark", "ms", "ratio to fill");
    for (const auto& [name, ms] : milliseconds)
        std::printf("%-34s %10.3f %14.3f\n", name.c_str(), ms, ms / fill->second);
}

// The surface of the class of 20,000 objects: what it holds against a picture of its extent.
void printMemoryOf20000() {
    World& w = world();
    w.adoTable1.locate(QStringLiteral("name"), QStringLiteral("Регистры"), {true, false});
    w.diagrams->diagramObject();
    const Surface& surface = w.diagrams->surface();
    const QSize extent = surface.size();
    std::printf("\nclass of 20,000 objects: extent %d x %d, recorded %.1f MiB, a picture of the "
                "extent %.1f MiB\n",
                extent.width(), extent.height(),
                static_cast<double>(surface.recordedBytes()) / (1 << 20),
                4.0 * extent.width() * extent.height() / (1 << 20));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter.milliseconds);
    printMemoryOf20000();
    benchmark::Shutdown();
    return 0;
}
