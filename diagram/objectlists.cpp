/*
 * Draws the rows listed under a group child or a TabularSections child as a column of list boxes,
 * indented under the child box. Each box is ListWidth wide and adds its own hit region; the
 * section variant also adds an empty square at the right. Both variants share walkList, which
 * moves the state's cursor for the rows and leaves it where the child loop expects it.
 */
#include "diagram/color.h"
#include "diagram/diagramcontext.h"
#include "diagram/diagramstate.h"
#include "diagram/hitregions.h"
#include "diagram/objectdiagram.h"
#include "diagram/primitives.h"
#include "diagram/surface.h"

namespace kelvane {

namespace {

// Runs the list query for the child and walks its rows in name order, one list box per row,
// 30 below and 20 right of the child box; afterwards the child loop continues 25 higher.
template <typename DrawBox>
void walkList(DiagramContext& context, const KonfigRow& child, DrawBox drawBox) {
    DiagramState& s = context.state;
    Query& list = context.ADOQuery3;
    list.reopenWithParam(child.num);
    // With no rows, the cursor is left untouched.
    if (list.recordCount() == 0)
        return;
    s.CurX += 20;
    s.CurY += 30;
    for (list.first(); !list.eof(); list.next()) {
        drawBox(KonfigRow::current(list));
        s.CurY += s.BoxHeight + s.GapY;
    }
    s.CurX -= 20;
    // For three rows under a child at y 80, the boxes sit at 110, 138 and 166 and CurY ends at
    // 194. Subtracting 25 leaves 169, and the child loop's 28 puts the next child at 197.
    s.CurY -= 25;
}

} // namespace

void ObjectDiagram::DrawGroupList(const KonfigRow& child) {
    DiagramState& s = context_.state;
    Surface& surface = context_.surface;
    walkList(context_, child, [&](const KonfigRow& row) {
        const int x = s.CurX;
        const int y = s.CurY;
        s.CountText = row.name;
        // Cleared first, so a row whose index has no picture shows a plain square rather than the
        // previous row's icon.
        Primitives::ClearSlot(s.Image5);
        Primitives::PutIcon(row.imageindex, s.Image5);
        context_.draw.DrawFramedBox(x, y, ListWidth, palette::Shape9, bgr::ChildBand);
        context_.draw.DrawCaption(s.CountText, 21);
        surface.copyBlock(x, y, s.Image5);
        context_.regions.AddHitRegion(s, row.id, row.name, ListWidth);
    });
}

void ObjectDiagram::DrawSectionList(const KonfigRow& child) {
    DiagramState& s = context_.state;
    Surface& surface = context_.surface;
    walkList(context_, child, [&](const KonfigRow& row) {
        const int x = s.CurX;
        const int y = s.CurY;
        s.CountText = row.name;
        Primitives::ClearSlot(s.Image3);
        Primitives::ClearSlot(s.Image5);
        Primitives::PutIcon(row.imageindex, s.Image5);
        context_.draw.DrawFramedBox(x, y, ListWidth, palette::Shape9, std::nullopt);
        // Its back rectangle takes the brush DrawFramedBox left, Shape9, and its front is the
        // background.
        context_.draw.DrawFrame(x + ListWidth + 1, y, 20, bgr::Background);
        // Restored so that the next row's back rectangle is again Shape9 and not the background
        // the side frame left.
        surface.setBrushColor(palette::Shape9);
        surface.copyBlock(x + ListWidth + 1, y, s.Image3);
        context_.draw.DrawCaption(s.CountText, 21);
        surface.copyBlock(x, y, s.Image5);
        context_.regions.AddHitRegion(s, row.id, row.name, ListWidth);
    });
}

// The type slot shows the plain background square: no picture is chosen by imageindextype.
void ObjectDiagram::DrawTypeBox() {
    DiagramState& s = context_.state;
    Surface& surface = context_.surface;
    const int x = s.CurX;
    const int y = s.CurY;
    const int w = s.BoxWidth;
    // The back rectangle uses whatever brush the caller left.
    context_.draw.DrawFrame(x + w + 1, y, 20, palette::Shape9);
    Primitives::ClearSlot(s.Image3);
    surface.copyBlock(x + w, y, s.Image3);
}

} // namespace kelvane
