/*
 * Draws the diagram of a class row. It fetches the row's children ordered by num and draws the
 * path headers from the row and its parent. It then lays the children out as boxes in columns of
 * 15, each with its own hit region, and continues in new bands below when the columns are full.
 */
#include "diagram/diagramobject.h"

#include "diagram/color.h"
#include "diagram/columnbands.h"
#include "diagram/diagramcontext.h"
#include "diagram/diagramstate.h"
#include "diagram/hitregions.h"
#include "diagram/konfigrow.h"
#include "diagram/pathheaders.h"
#include "diagram/primitives.h"
#include "store/konfigtable.h"

namespace kelvane {

void DiagramObject(DiagramContext& context) {
    DiagramState& s = context.state;
    const KonfigRow current = KonfigRow::current(context.adoTable1);
    Query& children = context.ADOQuery2;
    children.reopen(QStringLiteral("SELECT * FROM konfigtree WHERE (konfigtree.id_parent=") +
                    QString::number(current.num) + QStringLiteral(") Order by num;"));
    s.ChildCount = children.recordCount();
    // The surface and the regions are cleared before anything is drawn, so nothing from the
    // previous diagram stays clickable.
    context.draw.BeginDiagram();
    context.regions.ClearHitRegions();

    // A class always has its parent row; without one the header stays empty with id 0.
    context.ADOQuery5.reopenWithParam(current.idParent);
    DrawPathHeaders(context, current, KonfigRow::firstOrEmpty(context.ADOQuery5));

    // Columns of 15 as far as they fit in the least surface width, then bands below.
    constexpr int RowsPerColumn = 15;
    constexpr int Width = 250;
    s.CurX = 60;
    s.CurY = 80;
    ColumnBands bands(s.CurY, RowsPerColumn,
                      ColumnBands::columnsWithin(s.CurX, Width + s.GapX, Width),
                      s.BoxHeight + s.GapY);
    for (children.first(); !children.eof(); children.next()) {
        const KonfigRow child = KonfigRow::current(children);
        s.BoxWidth = Width;
        // CurY is where the next box would go, which tells the bands how far the last column grew.
        const ColumnBands::Cell cell = bands.next(s.CurY);
        // With a GapX of 20, column 2 lands at 60 + 2 * 270 = 600.
        s.CurX = 60 + cell.column * (s.BoxWidth + s.GapX);
        // Only the first box of a column jumps to the column's top; the rest stack below the box
        // before them.
        if (cell.opens)
            s.CurY = cell.top;
        s.BoxText = child.name;
        context.draw.DrawChildBox(child.imageindex);
        context.regions.AddHitRegion(s, child.id, s.BoxText, s.BoxWidth);
        s.CurY += s.BoxHeight + s.GapY;
    }
}

} // namespace kelvane
