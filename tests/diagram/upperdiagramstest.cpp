/*
 * Exercises the upper diagrams (root, common objects and class diagrams) over one fixture shared
 * by the whole suite. The configuration is a root holding Общие with 19 classes, Справочники with
 * 241 objects, one class whose name measures 300 pixels, and 16 numbered classes. Because the
 * fixture is shared, each test first shows the diagram it needs. It then checks the hit-region
 * rows (box corners and captions), the host's edit texts and visits, clicks through the surface's
 * click handler, and chosen pixels. A separate small fixture checks that a failing query leaves
 * regions, visits and pixels as they were.
 */
#include "diagram/color.h"
#include "diagram/diagramstate.h"
#include "diagram/surface.h"
#include "diagram/surfaceclicks.h"
#include "store/error.h"
#include "tests/diagram/diagramfixture.h"
#include "tests/diagram/pixels.h"
#include "tests/diagram/regionrows.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace test;

// A box's top-left corner in surface pixels.
struct Corner {
    int x;
    int y;
};

// Root with the common-objects node and 18 classes; Справочники holds 241 objects, the common
// node 19 classes. One class name is too wide for its box.
class UpperDiagramsTest : public ::testing::Test {
protected:
    static builder::Node configuration() {
        Surface measure;
        std::vector<builder::Node> classes{
            node(QStringLiteral("Общие"), numbered(QStringLiteral("Общий"), 19)),
            node(QStringLiteral("Справочники"), numbered(QStringLiteral("Элемент"), 241))};
        // The name is made 300 pixels wide with the surface font, wider than a box, so it has to
        // be shortened. It is the third child and so ends up as rows[3].
        classes.push_back(node(textOfWidth(measure, 300)));
        for (auto& extra : numbered(QStringLiteral("Класс"), 16))
            classes.push_back(extra);
        return node(QStringLiteral("Конфигурация"), std::move(classes));
    }
    // Built once for the suite: Общие, Справочники, the wide class and 16 more give 19 children,
    // plus the root row.
    static void SetUpTestSuite() { fixture = new DiagramFixture(configuration()); }
    static void TearDownTestSuite() { delete fixture; }
    static DiagramFixture* fixture;

    HitRegions& regions() { return fixture->diagrams->hitRegions(); }
    const Surface& surface() { return fixture->diagrams->surface(); }
    // A click is the mouse-up on the diagram image, sent straight to its click handler.
    void click(Qt::MouseButton button, int x, int y) {
        fixture->diagrams->clicks().Image1MouseUp(button, x, y);
    }
};
DiagramFixture* UpperDiagramsTest::fixture = nullptr;

TEST_F(UpperDiagramsTest, RootDiagramPlacesChildrenInTwoColumns) {
    fixture->show(QStringLiteral("Конфигурация"));
    const auto rows = rowsOf(regions());
    // The root row plus 19 children.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Конфигурация"));
    EXPECT_EQ(fixture->host.ed1, QStringLiteral("Конфигурация"));
    EXPECT_EQ(fixture->host.ed2, QStringLiteral("Конфигурация"));
    EXPECT_EQ(fixture->host.visits.back().nameful, QStringLiteral("Конфигурация"));
    const struct {
        int child;
        Corner at;
    } cases[] = {
        {1, {40, 50}}, {9, {40, 274}}, {10, {324, 50}}, {18, {324, 274}}, {19, {324, 302}}};
    for (const auto& c : cases) {
        const RegionRow& row = rows[static_cast<std::size_t>(c.child)];
        EXPECT_EQ(row.x1, c.at.x) << c.child;
        EXPECT_EQ(row.y1, c.at.y) << c.child;
        EXPECT_EQ(row.x2, c.at.x + 250) << c.child;
        EXPECT_EQ(row.y2, c.at.y + 20) << c.child;
    }
    EXPECT_TRUE(rows[3].name.endsWith(QStringLiteral("...")));
    // Across from the first box's middle (y 60), the pen runs from its right outline at 289
    // through x 314 and stops before 315.
    EXPECT_EQ(bgrAt(surface(), 289, 60), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), 290 + 24, 60), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), 290 + 25, 60), bgr::Background);
}

// The class with the wide name is shortened in the root diagram and shown whole in its own.
TEST_F(UpperDiagramsTest, OnlyShortenedBoxesKeepTheirWholeCaption) {
    Surface measure;
    const QString wide = textOfWidth(measure, 300);
    const struct {
        QString diagram;
        int shortened;
    } cases[] = {
        {QStringLiteral("Конфигурация"), 1}, {QStringLiteral("Справочники"), 0}, {wide, 0}};
    for (const auto& c : cases) {
        fixture->show(c.diagram);
        int shortened = 0;
        for (const RegionRow& row : rowsOf(regions())) {
            // Each row's corner must hit its region. fullCaption holds the whole wide name only on
            // a shortened box and is empty on the others.
            const auto found = regions().FindHitRegion(row.x1, row.y1);
            ASSERT_TRUE(found) << row.name.toStdString();
            const bool cut = row.name.endsWith(QStringLiteral("..."));
            shortened += cut ? 1 : 0;
            EXPECT_EQ(found->fullCaption, cut ? wide : QString()) << row.name.toStdString();
        }
        EXPECT_EQ(shortened, c.shortened) << c.diagram.toStdString();
    }
}

TEST_F(UpperDiagramsTest, ClicksFollowTheRegionUnderTheLeftButton) {
    const struct {
        Qt::MouseButton button;
        int x;
        int y;
        const char* current; // after the click
        std::size_t newVisits;
    } cases[] = {
        {Qt::LeftButton, 39, 50, "Конфигурация", 0},  {Qt::LeftButton, 100, 71, "Конфигурация", 0},
        {Qt::LeftButton, 100, 77, "Конфигурация", 0}, {Qt::RightButton, 40, 50, "Конфигурация", 0},
        {Qt::LeftButton, 25, 25, "Конфигурация", 1},  {Qt::LeftButton, 40, 50, "Общие", 1}};
    for (const auto& c : cases) {
        // Reshown before every case, so each click starts from the root.
        fixture->show(QStringLiteral("Конфигурация"));
        const std::size_t before = fixture->host.visits.size();
        click(c.button, c.x, c.y);
        EXPECT_EQ(fixture->currentName(), QString::fromUtf8(c.current)) << c.x << "," << c.y;
        EXPECT_EQ(fixture->host.visits.size() - before, c.newVisits) << c.x << "," << c.y;
    }
}

TEST_F(UpperDiagramsTest, EmptyTableAndMarkedRegionsMoveNothing) {
    fixture->show(QStringLiteral("Конфигурация"));
    const int commonId = rowNamed(regions(), QStringLiteral("Общие"))->id;
    // With no regions a click finds nothing to follow.
    regions().ClearHitRegions();
    click(Qt::LeftButton, 40, 50);
    EXPECT_EQ(fixture->currentName(), QStringLiteral("Конфигурация"));
    // A procedure-marked region alone does not move the diagram.
    regions().AddHitRegionAt(commonId, QStringLiteral("procedure"), 0, 0, 10, 10,
                             QStringLiteral("P"));
    click(Qt::LeftButton, 5, 5);
    EXPECT_EQ(fixture->currentName(), QStringLiteral("Конфигурация"));
    regions().ClearHitRegions();
    // With a record region for the same id added first, the same click on the procedure region
    // opens Общие.
    regions().AddHitRegionAt(commonId, QStringLiteral("record"), 100, 100, 110, 110, QString());
    regions().AddHitRegionAt(commonId, QStringLiteral("procedure"), 0, 0, 10, 10,
                             QStringLiteral("P"));
    click(Qt::LeftButton, 5, 5);
    EXPECT_EQ(fixture->currentName(), QStringLiteral("Общие"));
}

TEST_F(UpperDiagramsTest, CommonObjectsDiagram) {
    fixture->show(QStringLiteral("Общие"));
    const auto rows = rowsOf(regions());
    // The common node's diagram: the header at 40,50, 250 wide like the root's boxes. Children
    // start lower and further right at 60,80, with the second column at 344; 19 children fill 9
    // and 10 rows as in the root.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(fixture->host.ed1, QStringLiteral("Конфигурация -> Общие"));
    EXPECT_EQ(fixture->host.ed2, QStringLiteral("Общие"));
    const auto header = rowNamed(regions(), QStringLiteral("Общие"));
    EXPECT_EQ(header->x1, 40);
    EXPECT_EQ(header->y1, 50);
    EXPECT_EQ(header->x2, 290);
    const struct {
        const char* name;
        Corner at;
    } cases[] = {{"Общий1", {60, 80}},
                 {"Общий10", {344, 80}},
                 {"Общий18", {344, 304}},
                 {"Общий19", {344, 332}}};
    for (const auto& c : cases) {
        const auto row = rowNamed(regions(), QString::fromUtf8(c.name));
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->x1, c.at.x) << c.name;
        EXPECT_EQ(row->y1, c.at.y) << c.name;
    }
    EXPECT_EQ(bgrAt(surface(), 320, 80 - 1), bgr::BandTop);
    EXPECT_EQ(bgrAt(surface(), 320, 80 + 16), bgr::CommonBadgeBand);
}

TEST_F(UpperDiagramsTest, ClassDiagramColumnsOfFifteenInNumOrder) {
    fixture->show(QStringLiteral("Справочники"));
    EXPECT_EQ(fixture->host.ed1, QStringLiteral("Конфигурация -> Справочники"));
    EXPECT_EQ(fixture->diagrams->state().ChildCount, 241);
    const struct {
        int object;
        Corner at;
    } cases[] = {{1, {60, 80}},    {15, {60, 472}},    {16, {318, 80}},   {165, {2640, 472}},
                 {166, {60, 528}}, {240, {1092, 920}}, {241, {1350, 528}}};
    for (const auto& c : cases) {
        const auto row = rowNamed(regions(), QStringLiteral("Элемент%1").arg(c.object));
        ASSERT_TRUE(row) << c.object;
        EXPECT_EQ(row->x1, c.at.x) << c.object;
        EXPECT_EQ(row->y1, c.at.y) << c.object;
        EXPECT_EQ(row->x2, c.at.x + 250) << c.object;
    }
    const auto header = rowNamed(regions(), QStringLiteral("Справочники"));
    EXPECT_EQ(header->x1, 40);
    EXPECT_EQ(header->x2, 290);
}

TEST(RootDiagramFailureTest, ChildQueryFailureChangesNothing) {
    // A fixture of its own, since closing the database would break the shared one.
    DiagramFixture small(node(QStringLiteral("Конфигурация"), {node(QStringLiteral("Общие"))}));
    small.show(QStringLiteral("Конфигурация"));
    const QImage before = small.diagrams->surface().image(QRect(0, 0, 400, 100));
    small.database.close();
    // With the database closed the root routine throws Error. Afterwards the two rows, the single
    // visit, the edit text and the pixels must all be as before.
    EXPECT_THROW(small.diagrams->diagramKorn(), Error);
    EXPECT_EQ(rowsOf(small.diagrams->hitRegions()).size(), 2u);
    EXPECT_EQ(small.host.visits.size(), 1u);
    EXPECT_EQ(small.host.ed1, QStringLiteral("Конфигурация"));
    EXPECT_EQ(small.diagrams->surface().image(QRect(0, 0, 400, 100)), before);
}

} // namespace
} // namespace kelvane
