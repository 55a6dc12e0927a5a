/*
 * Checks, after a navigation step, that the current row, the tree selection, the hit regions, the
 * drawn box outlines and the history numbering agree. Each broken rule appends a message to
 * problems instead of stopping. check runs the selection, region and history checks in that order.
 * checkRegions collects one outline point for each well-formed region and hands them to
 * checkOutlines, which renders the surface in horizontal strips. rowIds and historyUnbroken are
 * set by the caller and are only read here.
 */
#include "bench/soak/invariants.h"

#include "diagram/diagrams.h"
#include "diagram/hitregions.h"
#include "diagram/surface.h"
#include "navigation/headlessview.h"
#include "navigation/history.h"
#include "navigation/openedconfiguration.h"
#include "store/konfigcolumns.h"

#include <algorithm>

namespace kelvane::soak {

namespace {

// The outline of every box, as the surface stores it.
constexpr QRgb Outline = 0xFF0000FF;

} // namespace

// problems is never cleared here, so messages from earlier calls stay in front of new ones.
void Invariants::check(OpenedConfiguration& configuration, const HeadlessView& view,
                       QStringList& problems) {
    checkSelection(configuration, view, problems);
    checkRegions(configuration.diagrams(), problems);
    checkHistory(configuration, problems);
}

void Invariants::checkSelection(OpenedConfiguration& configuration, const HeadlessView& view,
                                QStringList& problems) {
    // The current row's Num must equal both the state's CurrentNum and the node selected in the
    // view.
    const std::int64_t num = configuration.ADOTable1().fieldAsInteger(konfig::Num);
    if (num != configuration.state().CurrentNum)
        problems << QStringLiteral("CurrentNum %1 is not the current row's num %2")
                        .arg(configuration.state().CurrentNum)
                        .arg(num);
    // An empty selection compares unequal to num, so it is reported, shown as -1.
    if (view.selected() != num)
        problems << QStringLiteral("selected node %1 is not the current num %2")
                        .arg(view.selected().value_or(-1))
                        .arg(num);
}

void Invariants::checkRegions(Diagrams& diagrams, QStringList& problems) {
    const MemTable& regions = diagrams.hitRegions().MemKordinat();
    const Surface& surface = diagrams.surface();
    const QSize size = surface.size();
    std::vector<OutlinePoint> outlinePoints;
    if (size.width() < Surface::MinimumSize || size.height() < Surface::MinimumSize)
        problems << QStringLiteral("the surface is smaller than %1 pixels square")
                        .arg(Surface::MinimumSize);
    for (int row = 0; row < regions.recordCount(); ++row) {
        const auto at = [&](int column) { return regions.value(row, column).toLongLong(); };
        const qlonglong x1 = at(HitRegions::X1), y1 = at(HitRegions::Y1);
        const qlonglong x2 = at(HitRegions::X2), y2 = at(HitRegions::Y2);
        // Regions with a non-empty P marker are exempt from the rule that they must name a
        // konfigtree row.
        const bool marked = !regions.value(row, HitRegions::P).toString().isEmpty();
        if (!marked && rowIds.count(at(HitRegions::Id)) == 0)
            problems << QStringLiteral("region %1 names no konfigtree row").arg(at(HitRegions::Id));
        // A box with negative or inverted corners gets no further checks, since its outline point
        // would be meaningless.
        if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2) {
            problems << QStringLiteral("region %1 (%2, %3)-(%4, %5) is no box on the surface")
                            .arg(at(HitRegions::Id))
                            .arg(x1)
                            .arg(y1)
                            .arg(x2)
                            .arg(y2);
            continue;
        }
        // Pixels run from 0 to width minus 1, so a corner equal to the width already lies outside
        // the surface.
        if (x2 >= size.width() || y2 >= size.height()) {
            problems
                << QStringLiteral("region %1 reaches beyond the surface").arg(at(HitRegions::Id));
            continue;
        }
        // A box is drawn 2 pixels up and left of its region over its shadow: the middle of the
        // front box's top edge is outline, clear of the round corners.
        if (y1 < 2)
            problems << QStringLiteral("region %1 at (%2, %3) has no room for its box outline")
                            .arg(at(HitRegions::Id))
                            .arg(x1)
                            .arg(y1);
        else
            outlinePoints.push_back(
                {QPoint(static_cast<int>((x1 + x2) / 2), static_cast<int>(y1 - 2)),
                 at(HitRegions::Id)});
    }
    // Each point is the middle of the top edge, two pixels above the region; for example, region
    // (10, 20)-(50, 60) gives (30, 18).
    checkOutlines(surface, std::move(outlinePoints), problems);
}

// Each point must be outline. The surface is rendered in strips across its width, each strip once,
// since a rendering costs every operation drawn (a point at a time would be regions x operations).
void Invariants::checkOutlines(const Surface& surface, std::vector<OutlinePoint> points,
                               QStringList& problems) {
    // Each strip is 256 pixels high and as wide as the surface.
    constexpr int StripHeight = 256;
    // Sorting by y lets the strips advance down the surface, so each strip is rendered at most
    // once.
    std::sort(points.begin(), points.end(),
              [](const OutlinePoint& a, const OutlinePoint& b) { return a.at.y() < b.at.y(); });
    QImage strip;
    int stripTop = -1;
    for (const OutlinePoint& point : points) {
        // A new strip starts at the first point that lies below the current one. For example,
        // points at y 18, 200 and 300 need a strip from 18, covering 18 to 273, and then a strip
        // from 300.
        if (stripTop < 0 || point.at.y() >= stripTop + StripHeight) {
            stripTop = point.at.y();
            strip = surface.image(QRect(0, stripTop, surface.size().width(), StripHeight));
        }
        // The reported y adds back the 2 pixels, giving the region's own top.
        if (strip.pixel(point.at.x(), point.at.y() - stripTop) != Outline)
            problems << QStringLiteral("region %1 at (%2, %3) has no box outline drawn")
                            .arg(point.id)
                            .arg(point.at.x())
                            .arg(point.at.y() + 2);
    }
}

// Ids and nums must rise strictly from row to row, and while historyUnbroken holds, nums must rise
// by exactly 1. For example, nums 3, 4, 6 flag the 6. Both start from 0, so the first entry needs
// a positive id and num.
void Invariants::checkHistory(OpenedConfiguration& configuration, QStringList& problems) {
    const MemTable& history = configuration.history().MemNavig();
    qlonglong lastId = 0;
    qlonglong lastNum = 0;
    for (int row = 0; row < history.recordCount(); ++row) {
        const qlonglong id = history.value(row, History::Id).toLongLong();
        const qlonglong num = history.value(row, History::Num).toLongLong();
        if (id <= lastId || num <= lastNum || (historyUnbroken && num != lastNum + 1))
            problems
                << QStringLiteral("history entry %1 (id %2) breaks the numbering").arg(num).arg(id);
        lastId = id;
        lastNum = num;
    }
    // With an empty history lastNum stays 0, so VisitCounter must still be above 0.
    if (lastNum >= configuration.state().VisitCounter)
        problems << QStringLiteral("history number %1 is not below the next number %2")
                        .arg(lastNum)
                        .arg(configuration.state().VisitCounter);
}

} // namespace kelvane::soak
