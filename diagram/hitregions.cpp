#include "diagram/hitregions.h"

#include "diagram/diagramstate.h"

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
    table_.open();
}

void HitRegions::ClearHitRegions() {
    table_.clear();
}

void HitRegions::AddHitRegionAt(std::int32_t id, const QString& name, int x1, int y1, int x2,
                                int y2, const QString& p) {
    table_.insert({name, x1, y1, x2, y2, p}, id);
}

void HitRegions::AddHitRegion(DiagramState& state, std::int32_t id, const QString& name,
                              int width) {
    table_.insert({name, state.CurX, state.CurY, state.CurX + width, state.CurY + state.BoxHeight,
                   QString(), std::exchange(state.FullCaption, QString())},
                  id);
}

std::optional<HitRegions::Found> HitRegions::FindHitRegion(int x, int y) const {
    std::optional<Found> found;
    for (int row = 0; row < table_.recordCount(); ++row) {
        const auto at = [&](Column column) { return table_.value(row, column).toInt(); };
        if (at(X1) <= x && x <= at(X2) && at(Y1) <= y && y <= at(Y2))
            found = Found{at(Id), table_.value(row, Name).toString(),
                          QRect(QPoint(at(X1), at(Y1)), QPoint(at(X2), at(Y2))),
                          table_.value(row, Full).toString()};
    }
    return found;
}

QRect HitRegions::bounds() const {
    QRect all;
    for (int row = 0; row < table_.recordCount(); ++row) {
        const auto at = [&](Column column) { return table_.value(row, column).toInt(); };
        all |= QRect(QPoint(at(X1), at(Y1)), QPoint(at(X2), at(Y2)));
    }
    return all;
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
