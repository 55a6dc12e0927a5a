/*
 * Draws the object structure diagram for the record current in adoTable1: the parent and the
 * record as header boxes, then each child as a box, with its list of rows beneath it. A first
 * child with one of three group names also gets the object module beside it. DiagramObject1 fixes
 * the order: measure the list width, reset the surface and the regions, draw the headers, then
 * walk the children through ColumnBands. Every step moves or reads the shared DiagramState cursor
 * and BoxWidth, and each box adds its hit region at the cursor as it stands at that moment.
 */
#include "diagram/objectdiagram.h"

#include "diagram/color.h"
#include "diagram/diagramcontext.h"
#include "diagram/diagramhost.h"
#include "diagram/diagramstate.h"
#include "diagram/groupnames.h"
#include "diagram/hitregions.h"
#include "diagram/primitives.h"
#include "diagram/surface.h"
#include "store/konfigtable.h"

#include <algorithm>

namespace kelvane {

namespace {

constexpr int RowsPerColumn = 15;
constexpr int ColumnsPerBand = 7;

// Only these names, and only as the first child, get the object module beside their box.
bool getsObjectModule(const QString& name) {
    return name == QStringLiteral("Реквизиты") || name == QStringLiteral("Реквизиты адресации") ||
           name == QStringLiteral("Измерения");
}

// The names of the current record whose element children get a type square.
bool getsTypeBoxes(const QString& name) {
    return name == QStringLiteral("Реквизиты") || name == QStringLiteral("Измерения") ||
           name == QStringLiteral("Ресурсы");
}

} // namespace

ObjectDiagram::ObjectDiagram(DiagramContext& context)
    : context_(context) {}

void ObjectDiagram::DiagramObject1() {
    DiagramState& s = context_.state;
    current_ = KonfigRow::current(context_.adoTable1);
    ListWidth = 200;
    ProcWidth = 200;
    const QString childrenText =
        QStringLiteral("SELECT * FROM konfigtree WHERE (konfigtree.id_parent=") +
        QString::number(current_.num) + QStringLiteral(") Order by num;");
    // The children as measured are the children drawn: their result is walked again.
    measureListWidth(childrenText);
    Query& children = context_.ADOQuery2;
    s.ChildCount = children.recordCount();
    // BeginDiagram resets the cursor, the gaps and the box size and clears the surface, so it must
    // come before the headers. The pitch below reads BoxHeight and GapY as BeginDiagram leaves
    // them: 20 + 8 = 28.
    context_.draw.BeginDiagram();
    context_.regions.ClearHitRegions();
    drawHeaders();

    s.CurX = 60;
    s.CurY = 80;
    ChildNo = 1;
    ColumnBands bands(s.CurY, RowsPerColumn, ColumnsPerBand, s.BoxHeight + s.GapY);
    for (children.first(); !children.eof(); children.next()) {
        // The CurY handed to bands.next already includes the height of any list the previous child
        // drew.
        drawChild(KonfigRow::current(children), bands.next(s.CurY));
        s.CurY += s.BoxHeight + s.GapY;
        ++ChildNo;
    }
}

// Every grandchild counts, whether or not its list is drawn later: the names of the rows under
// every child, read at once rather than by one list query per child.
void ObjectDiagram::measureListWidth(const QString& childrenText) {
    context_.ADOQuery2.reopen(childrenText);
    Query& names = context_.grandchildNames;
    names.reopenWithParam(current_.num);
    // Each name's width plus 30 can raise ListWidth, so a 245-pixel name makes it 275.
    for (names.first(); !names.eof(); names.next())
        ListWidth = std::max(ListWidth, context_.surface.textWidth(names.fieldAsText(0)) + 30);
}

void ObjectDiagram::drawHeaders() {
    DiagramState& s = context_.state;
    context_.ADOQuery5.reopenWithParam(current_.idParent);
    const KonfigRow parent = KonfigRow::firstOrEmpty(context_.ADOQuery5);
    s.ParentName = parent.name;

    s.BoxWidth = 200;
    const int parentWidth = context_.surface.textWidth(s.ParentName);
    // A parent caption up to 200 pixels wide gets 200; a wider one gets 30 more, so 230 gives 260.
    s.CaptionWidth = parentWidth <= 200 ? 200 : parentWidth + 30;
    context_.draw.DrawHeaderBox(palette::Shape17, 2, s.ParentName, parent.imageindex, s.Image5,
                                bgr::HeaderBand);
    context_.regions.AddHitRegion(s, parent.id, s.ParentName, s.CaptionWidth);

    s.CurX = 40;
    s.CurY = 50;
    s.BoxWidth = 200;
    s.CaptionWidth = std::max(200, context_.surface.textWidth(current_.name) + 30);
    s.BoxText = current_.name;
    std::uint32_t band = bgr::HeaderBand;
    // A group record gets the group band. A child of a group or of Константы gets the child band,
    // or the group band when its parent is TabularSections. Anything else keeps the header band.
    if (isGroupName(current_.name))
        band = bgr::GroupBand;
    else if (isGroupName(s.ParentName) || s.ParentName == QStringLiteral("Константы"))
        band = s.ParentName == TabularSections ? bgr::GroupBand : bgr::ChildBand;
    context_.draw.DrawHeaderBox(palette::Shape17, 2, s.BoxText, current_.imageindex, s.Image4,
                                band);
    const QString path = s.ParentName + QStringLiteral(" -> ") + current_.name;
    // The host shows the path and the name, and records the visit with the path.
    context_.host.setEd1(path);
    context_.host.setEd2(current_.name);
    context_.host.recordVisit(current_.id, current_.name, path);
    context_.regions.AddHitRegion(s, current_.id, current_.name, s.CaptionWidth);
}

// The column's x follows the box width of the moment, which the boxes may change.
void ObjectDiagram::drawChild(const KonfigRow& child, const ColumnBands::Cell& cell) {
    DiagramState& s = context_.state;
    const int e = isAttributeGroupName(current_.name) ? 20 : 0;
    // For example, column 2 with BoxWidth 250, GapX 8 and no extra gives 60 + 2 * 258 = 576.
    s.CurX = 60 + cell.column * (s.BoxWidth + s.GapX + e);
    // CurY jumps to the band's top only when this child opens a new column; otherwise it keeps the
    // caller's advance.
    if (cell.opens)
        s.CurY = cell.top;
    s.BoxText = child.name;
    Primitives::ClearSlot(s.Image2);
    const bool group = isGroupName(child.name);
    // The width set here stays in the state for the following children, and so it also sets their
    // column x.
    if (group && child.name != TabularSections)
        s.BoxWidth = 200;
    if (group)
        drawGroupBox(child);
    else if (current_.type.isEmpty())
        drawElementBox(child);
    else
        s.BoxWidth = 300;
    // Added after the box, so it takes the full caption FitCaption left, and before the lists,
    // which move the cursor.
    context_.regions.AddHitRegion(s, child.id, child.name, s.BoxWidth);
    if (group)
        DrawGroupList(child);
    if (current_.name == TabularSections)
        DrawSectionList(child);
}

// The back frame keeps the fill of whatever was drawn last; these boxes have no grey shadow.
void ObjectDiagram::drawGroupBox(const KonfigRow& child) {
    DiagramState& s = context_.state;
    const int x = s.CurX;
    const int y = s.CurY;
    context_.draw.DrawFramedBox(x, y, s.BoxWidth, palette::Shape6, bgr::GroupBand);
    context_.draw.DrawCaption(s.BoxText, 21);
    context_.draw.DrawIcon(child.imageindex, s.Image2, x, y);
    if (ChildNo == 1 && getsObjectModule(child.name))
        DrawObjectModule();
}

void ObjectDiagram::drawElementBox(const KonfigRow& child) {
    DiagramState& s = context_.state;
    const int x = s.CurX;
    const int y = s.CurY;
    context_.draw.DrawFramedBox(
        x, y, s.BoxWidth, current_.name == TabularSections ? palette::Shape6 : palette::Shape9,
        bgr::ChildBand);
    // Shortens BoxText before it is drawn; the full caption waits in the state for drawChild's hit
    // region.
    context_.draw.FitCaption();
    context_.draw.DrawCaption(s.BoxText, 21);
    if (getsTypeBoxes(current_.name))
        DrawTypeBox();
    context_.draw.DrawIcon(child.imageindex, s.Image2, x, y);
}

} // namespace kelvane
