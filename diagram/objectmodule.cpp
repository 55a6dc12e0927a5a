/*
 * Draws the object module box beside a group box and, under it, one box per procedure of the
 * current record, each with a hit region marked P. The procedures are read twice from tbProsedur:
 * first to widen ProcWidth, then to draw, so every box shares the widest width. ColumnBands places
 * them in columns of ten, 30 pixels apart.
 */
#include "diagram/artwork.h"
#include "diagram/color.h"
#include "diagram/columnbands.h"
#include "diagram/diagramcontext.h"
#include "diagram/diagramstate.h"
#include "diagram/hitregions.h"
#include "diagram/objectdiagram.h"
#include "diagram/primitives.h"
#include "diagram/surface.h"
#include "store/konfigcolumns.h"

#include <algorithm>

namespace kelvane {

namespace {
constexpr int ProceduresPerColumn = 10;
constexpr int LeastColumnsPerBand = 11;
} // namespace

// Beside the first attribute group: the module box and the module's procedures in columns of
// ten and bands. CurX and CurY stay where they are.
void ObjectDiagram::DrawObjectModule() {
    DiagramState& s = context_.state;
    Surface& surface = context_.surface;
    // For example, ListWidth 260 and BoxWidth 200 give 360, so the module sits 360 right of the
    // group box.
    const int ModuleOffset = ListWidth - s.BoxWidth + 300;
    const int X = s.CurX + ModuleOffset;
    const int Y = s.CurY;
    context_.draw.DrawFramedBox(X, Y, s.BoxWidth, palette::Shape5, bgr::ModuleBand);
    surface.textOut(X + 21, Y + 1, QStringLiteral("Модуль объекта"));
    surface.copyBlock(X, Y, artwork::modulePicture());
    surface.setBrushColor(palette::Shape6);

    Query& procedures = context_.tbProsedur;
    procedures.reopen(QStringLiteral("SELECT * FROM prosedur WHERE ( ((prosedur.id_parent)=") +
                      QString::number(current_.num) + QStringLiteral(")) ORDER BY prosedur.id;"));
    for (procedures.first(); !procedures.eof(); procedures.next()) {
        ProcMeasureText = procedures.fieldAsText(prosedur::Name);
        // Each name's width plus 30, never below the 200 that DiagramObject1 set.
        ProcWidth = std::max(ProcWidth, surface.textWidth(ProcMeasureText) + 30);
    }
    // Columns of ten as far as they fit in the least surface width, at least eleven, then bands
    // below.
    constexpr int RowPitch = 30;
    const int left = X + 20;
    ColumnBands bands(
        Y + RowPitch, ProceduresPerColumn,
        ColumnBands::columnsWithin(left, ProcWidth + 10, ProcWidth, LeastColumnsPerBand), RowPitch);
    // x changes only when a cell opens a new column, while y steps 30 per procedure.
    int x = left;
    int y = Y + RowPitch;
    for (procedures.first(); !procedures.eof(); procedures.next()) {
        const ColumnBands::Cell cell = bands.next(y);
        if (cell.opens) {
            x = left + cell.column * (ProcWidth + 10);
            y = cell.top;
        }
        drawProcedureBox(x, y);
        y += RowPitch;
    }
    // The procedure boxes leave Shape12 as the brush; this puts Shape6 back for later back
    // rectangles.
    surface.setBrushColor(palette::Shape6);
}

void ObjectDiagram::drawProcedureBox(int x, int y) {
    Surface& surface = context_.surface;
    Query& procedures = context_.tbProsedur;
    // Reads the row the caller's loop is on, so it must be called with tbProsedur positioned on
    // that row.
    ProcText = procedures.fieldAsText(prosedur::Name);
    context_.draw.DrawFramedBox(x, y, ProcWidth, palette::Shape12, std::nullopt);
    surface.textOut(x + 21, y + 1, ProcText);
    const QString kind = procedures.fieldAsText(prosedur::Kind);
    // Any other kind gets no picture.
    if (kind == QStringLiteral("Процедура"))
        surface.copyBlock(x, y, artwork::procedurePicture());
    else if (kind == QStringLiteral("Функция"))
        surface.copyBlock(x, y, artwork::functionPicture());
    // The marker P makes recordAt ignore a click here; the region is 20 high.
    context_.regions.AddHitRegionAt(
        static_cast<std::int32_t>(procedures.fieldAsInteger(prosedur::Id)), ProcText, x, y,
        x + ProcWidth, y + 20, QStringLiteral("P"));
}

} // namespace kelvane
