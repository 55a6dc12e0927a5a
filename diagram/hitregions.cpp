/*
 * Records each drawn box's clickable rectangle as a row of an in-memory table, and keeps the union
 * of all of them in bounds_. Diagram code clears the regions, then adds one row per box as it
 * draws. Click handling searches them by point: FindHitRegion takes the last row that contains the
 * point, and recordAt drops a hit whose id's first row carries the marker P, as the object
 * module's procedure boxes do.
 */
#include "diagram/hitregions.h"

#include "diagram/diagramstate.h"

#include <algorithm>
#include <utility>

namespace kelvane {

HitRegions::HitRegions()
    : table_(QStringLiteral("MemKordinat"),
             {{QStringLiteral("id"), MemTable::Kind::Integer},
              {QStringLiteral("name"), MemTable::Kind::Text},
              {QStringLiteral("x1"), MemTable::Kind::Integer},
              {QStringLiteral("y1"), MemTable::Kind::Integer},
              {QStringLiteral("x2"), MemTable::Kind::Integer},
              {QStringLiteral("y2"), MemTable::Kind::Integer},
              {QStringLiteral("P"), MemTable::Kind::Text},
              {QStringLiteral("full"), MemTable::Kind::Text}},
             false) {
    // Opened once here; each later diagram reuses the table through ClearHitRegions.
    table_.open();
}

void HitRegions::ClearHitRegions() {
    table_.clear();
    // A null QRect, so the next include starts the union afresh.
    bounds_ = QRect();
}

void HitRegions::AddHitRegionAt(std::int32_t id, const QString& name, int x1, int y1, int x2,
                                int y2, const QString& p) {
    // Six values and no full caption; the id goes in apart from the row.
    table_.insert({name, x1, y1, x2, y2, p}, id);
    include(x1, y1, x2, y2);
}

void HitRegions::AddHitRegion(DiagramState& state, std::int32_t id, const QString& name,
                              int width) {
    // std::exchange hands the caption over and empties FullCaption, so a later box that FitCaption
    // leaves unshortened does not inherit it.
    table_.insert({name, state.CurX, state.CurY, state.CurX + width, state.CurY + state.BoxHeight,
                   QString(), std::exchange(state.FullCaption, QString())},
                  id);
    include(state.CurX, state.CurY, state.CurX + width, state.CurY + state.BoxHeight);
}

void HitRegions::include(int x1, int y1, int x2, int y2) {
    // The corners are ordered first, so (10, 30, 5, 20) gives (5, 20)-(10, 30), which is 6 by 11
    // with edges inclusive.
    bounds_ |= QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2)));
}

std::optional<HitRegions::Found> HitRegions::FindHitRegion(int x, int y) const {
    std::optional<Found> found;
    for (int row = 0; row < table_.recordCount(); ++row) {
        const auto at = [&](Column column) { return table_.value(row, column).toInt(); };
        // Every row is tested and a later match overwrites an earlier one, so overlapping regions
        // resolve to the last row.
        if (at(X1) <= x && x <= at(X2) && at(Y1) <= y && y <= at(Y2))
            found = Found{at(Id), table_.value(row, Name).toString(),
                          QRect(QPoint(at(X1), at(Y1)), QPoint(at(X2), at(Y2))),
                          table_.value(row, Full).toString()};
    }
    return found;
}

QString HitRegions::markerOf(std::int32_t id) const {
    for (int row = 0; row < table_.recordCount(); ++row)
        if (table_.value(row, Id).toLongLong() == id)
            return table_.value(row, P).toString();
    return QString();
}

std::optional<std::int32_t> HitRegions::recordAt(int x, int y) const {
    const auto found = FindHitRegion(x, y);
    if (!found || !markerOf(found->id).isEmpty())
        return std::nullopt;
    return found->id;
}

} // namespace kelvane
