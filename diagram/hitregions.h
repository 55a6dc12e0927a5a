#pragma once

#include "store/memtable.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace kelvane {

struct DiagramState;

// The clickable regions of the diagram on the surface: the in-memory table MemKordinat
// (id, name, x1, y1, x2, y2, P), kept in ascending id order, edges inclusive. Its last column,
// full, holds the whole caption of a box whose drawn caption was shortened with "...".
class HitRegions {
public:
    enum Column { Id = 0, Name = 1, X1 = 2, Y1 = 3, X2 = 4, Y2 = 5, P = 6, Full = 7 };

    struct Found {
        std::int32_t id;
        QString name;
        QRect area;          // the region's edges
        QString fullCaption; // the whole caption when the box shows it shortened; empty otherwise
    };

    HitRegions();

    MemTable& MemKordinat() { return table_; }
    const MemTable& MemKordinat() const { return table_; }

    void ClearHitRegions();
    void AddHitRegionAt(std::int32_t id, const QString& name, int x1, int y1, int x2, int y2,
                        const QString& p);
    // The region of the box at (CurX, CurY), width wide and BoxHeight high, with an empty P. It
    // takes the whole caption that FitCaption left in the state for this box.
    void AddHitRegion(DiagramState& state, std::int32_t id, const QString& name, int width);
    // The last containing row in table order (the greatest id); nothing when no row contains it.
    std::optional<Found> FindHitRegion(int x, int y) const;
    // The smallest rectangle holding every region (edges inclusive); empty without regions.
    QRect bounds() const { return bounds_; }
    // P of the first row in table order with that id; empty when there is none.
    QString markerOf(std::int32_t id) const;
    // The konfigtree id a left click at (x, y) locates: that of the found region, unless the
    // first row with its id carries the marker P.
    std::optional<std::int32_t> recordAt(int x, int y) const;

private:
    void include(int x1, int y1, int x2, int y2);

    MemTable table_;
    QRect bounds_;
};

} // namespace kelvane
