/*
 * Drives the object-level diagrams through one DiagramFixture shared by the whole suite. Each test
 * makes a row current, by name or by clicking a box, and then checks the recorded hit regions and
 * sampled pixels. The layout checked is: group boxes at x 60, their elements at x 80 and 28 apart,
 * the module box at (360, 80), and procedure boxes in columns of ten 30 apart from x 380.
 */
#include "diagram/artwork.h"
#include "diagram/color.h"
#include "diagram/diagramstate.h"
#include "diagram/surface.h"
#include "diagram/surfaceclicks.h"
#include "tests/diagram/diagramfixture.h"
#include "tests/diagram/pixels.h"
#include "tests/diagram/regionrows.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace test;

// Takes the node by value and returns the changed copy, so calls can nest inside node(...)
// expressions.
builder::Node withProcedures(builder::Node n, std::vector<builder::Procedure> procedures) {
    n.procedures = std::move(procedures);
    return n;
}

builder::Node typed(builder::Node n, const QString& type) {
    n.type = type;
    return n;
}

const QString Formy = QStringLiteral("Формы");
const QString Tabl = QStringLiteral("Табличные части");

class ObjectDiagramTest : public ::testing::Test {
protected:
    // Each object sets up one layout case. Номенклатура has groups, nested sections and three
    // procedure kinds. Одиннадцать needs a second procedure column. БезМодуля has Формы before
    // Реквизиты. Колонки has 16 children per group. Типизированный carries a type. The last three
    // objects hold names of measured widths.
    static builder::Node configuration() {
        Surface measure;
        std::vector<builder::Node> objects;
        objects.push_back(withProcedures(
            node(
                QStringLiteral("Номенклатура"),
                {node(Rekvizity, {node(QStringLiteral("Яблоко")), node(QStringLiteral("Артикул"))}),
                 node(Formy),
                 node(Tabl, {node(QStringLiteral("Товары"), {node(QStringLiteral("Количество")),
                                                             node(QStringLiteral("Цена"))}),
                             node(QStringLiteral("Услуги"))})}),
            {{QStringLiteral("ПриЗаписи"), QStringLiteral("Процедура")},
             {QStringLiteral("Сумма"), QStringLiteral("Функция")},
             {QStringLiteral("Прочее"), QStringLiteral("Другое")}}));
        objects.push_back(
            withProcedures(node(QStringLiteral("Одиннадцать"), {node(Rekvizity)}), procedures(11)));
        objects.push_back(withProcedures(
            node(QStringLiteral("БезМодуля"), {node(Formy), node(Rekvizity)}), procedures(2)));
        objects.push_back(
            node(QStringLiteral("Колонки"), {node(Rekvizity, numbered(QStringLiteral("Рекв"), 16)),
                                             node(Formy, numbered(QStringLiteral("Форма"), 16))}));
        objects.push_back(typed(
            node(QStringLiteral("Типизированный"),
                 {node(Rekvizity), node(QStringLiteral("Первый")), node(QStringLiteral("Второй"))}),
            QStringLiteral("abc")));
        objects.push_back(
            node(QStringLiteral("Длинные"),
                 {node(textOfWidth(measure, 300)), node(Formy, {node(QStringLiteral("Форма"))})}));
        // These names measure exactly 200 and 201 pixels with the surface font, for
        // ParentHeaderComparesTheBareWidthWith200.
        objects.push_back(node(textOfWidth(measure, 200), {node(Rekvizity)}));
        objects.push_back(node(textOfWidth(measure, 201), {node(Rekvizity)}));
        return node(QStringLiteral("Конфигурация"),
                    {node(QStringLiteral("Общие")),
                     node(QStringLiteral("Справочники"), std::move(objects))});
    }
    // There is one database and surface for the whole suite, so no test may rely on what an
    // earlier one left current. Each test starts with show or showChild.
    static void SetUpTestSuite() { fixture = new DiagramFixture(configuration()); }
    static void TearDownTestSuite() { delete fixture; }
    static DiagramFixture* fixture;

    HitRegions& regions() { return fixture->diagrams->hitRegions(); }
    const Surface& surface() { return fixture->diagrams->surface(); }
    // A missing name fails the expectation but returns a default row, so the test keeps running.
    RegionRow row(const QString& name) {
        const auto found = rowNamed(regions(), name);
        EXPECT_TRUE(found) << name.toStdString();
        return found.value_or(RegionRow{});
    }
    // Shows a child of the object on the surface through a click on its box.
    void showChild(const QString& object, const QString& child) {
        fixture->show(object);
        const RegionRow box = row(child);
        // The click lands on the box's top-left corner, which counts as inside because region
        // edges are inclusive.
        fixture->diagrams->clicks().Image1MouseUp(Qt::LeftButton, box.x1, box.y1);
        ASSERT_EQ(fixture->currentName(), child);
    }
    // The picture's top-left 16×16 block, converted to RGB32, must equal the surface pixels at (x,
    // y).
    bool blockShows(int x, int y, const QImage& picture) {
        const QImage block = surface().image(QRect(x, y, 16, 16));
        return block == picture.copy(0, 0, 16, 16).convertToFormat(QImage::Format_RGB32);
    }
};
DiagramFixture* ObjectDiagramTest::fixture = nullptr;

TEST_F(ObjectDiagramTest, GroupListsModuleAndProcedures) {
    fixture->show(QStringLiteral("Номенклатура"));
    EXPECT_EQ(fixture->host.ed1, QStringLiteral("Справочники -> Номенклатура"));
    EXPECT_EQ(fixture->host.visits.back().namelite, QStringLiteral("Номенклатура"));
    // Elements sit 28 apart (box 20 plus gap 8). Артикул comes before Яблоко although it was added
    // second. Формы starts at 169, three pixels below the next 28 step after 138. Procedures are
    // 30 apart and all carry the marker P.
    const struct {
        QString name;
        int x1, y1, x2;
        QString p;
    } cases[] = {{Rekvizity, 60, 80, 260, {}},
                 {QStringLiteral("Артикул"), 80, 110, 280, {}},
                 {QStringLiteral("Яблоко"), 80, 138, 280, {}},
                 {Formy, 60, 169, 260, {}},
                 {Tabl, 60, 197, 260, {}},
                 {QStringLiteral("ПриЗаписи"), 380, 110, 580, QStringLiteral("P")},
                 {QStringLiteral("Сумма"), 380, 140, 580, QStringLiteral("P")},
                 {QStringLiteral("Прочее"), 380, 170, 580, QStringLiteral("P")}};
    for (const auto& c : cases) {
        const RegionRow r = row(c.name);
        EXPECT_EQ(r.x1, c.x1) << c.name.toStdString();
        EXPECT_EQ(r.y1, c.y1) << c.name.toStdString();
        EXPECT_EQ(r.x2, c.x2) << c.name.toStdString();
        EXPECT_EQ(r.y2, c.y1 + 20) << c.name.toStdString();
        EXPECT_EQ(r.p, c.p) << c.name.toStdString();
    }
    // The first procedure gets id 1.
    EXPECT_EQ(row(QStringLiteral("ПриЗаписи")).id, 1);
    EXPECT_TRUE(blockShows(360, 80, artwork::modulePicture()));
    EXPECT_TRUE(blockShows(380, 110, artwork::procedurePicture()));
    EXPECT_TRUE(blockShows(380, 140, artwork::functionPicture()));
    EXPECT_EQ(bgrAt(surface(), 385, 175), palette::Shape12);
    // The sample at 79 is just above the module box's band, and the one at 96 is inside it. The
    // group box at x 60 has its own band colour.
    EXPECT_EQ(bgrAt(surface(), 360 + 100, 80 - 1), bgr::BandTop);
    EXPECT_EQ(bgrAt(surface(), 360 + 100, 80 + 16), bgr::ModuleBand);
    EXPECT_EQ(bgrAt(surface(), 60 + 100, 80 + 16), bgr::GroupBand);
}

// The point (390,115) lies inside ПриЗаписи. Its region carries P, so the click neither moves the
// row nor records a visit.
TEST_F(ObjectDiagramTest, ProcedureRegionsAreNotFollowed) {
    fixture->show(QStringLiteral("Номенклатура"));
    const std::size_t visits = fixture->host.visits.size();
    fixture->diagrams->clicks().Image1MouseUp(Qt::LeftButton, 390, 115);
    EXPECT_EQ(fixture->currentName(), QStringLiteral("Номенклатура"));
    EXPECT_EQ(fixture->host.visits.size(), visits);
}

// Ten procedures fill a column: Проц10 is at 110 + 9 × 30 = 380. Проц11 opens the next column 200
// + 10 to the right, back at y 110.
TEST_F(ObjectDiagramTest, EleventhProcedureStartsTheSecondColumn) {
    fixture->show(QStringLiteral("Одиннадцать"));
    EXPECT_EQ(row(QStringLiteral("Проц10")).y1, 380);
    const RegionRow eleventh = row(QStringLiteral("Проц11"));
    EXPECT_EQ(eleventh.x1, 380 + 200 + 10);
    EXPECT_EQ(eleventh.y1, 110);
}

// Here the first group is Формы, so no module box is drawn. The two procedures get no region, and
// (460,85), where the module band would be, stays background.
TEST_F(ObjectDiagramTest, ModuleOnlyBesideAFirstAttributeGroup) {
    fixture->show(QStringLiteral("БезМодуля"));
    for (const RegionRow& r : rowsOf(regions()))
        EXPECT_TRUE(r.p.isEmpty()) << r.name.toStdString();
    EXPECT_EQ(bgrAt(surface(), 460, 85), bgr::Background);
}

// Clicking Табличные части makes it current. Its sections are listed at x 60, and each section's
// attributes are listed under it at x 80.
TEST_F(ObjectDiagramTest, TabularSectionsListTheirAttributesWithTypeBoxes) {
    showChild(QStringLiteral("Номенклатура"), Tabl);
    EXPECT_EQ(fixture->host.ed1, QStringLiteral("Номенклатура -> Табличные части"));
    const RegionRow section = row(QStringLiteral("Товары"));
    EXPECT_EQ(section.x1, 60);
    EXPECT_EQ(section.y1, 80);
    EXPECT_EQ(bgrAt(surface(), 60 + 16, 85), palette::Shape6);
    const RegionRow first = row(QStringLiteral("Количество"));
    EXPECT_EQ(first.x1, 80);
    EXPECT_EQ(first.y1, 110);
    EXPECT_EQ(row(QStringLiteral("Цена")).y1, 138);
    // Услуги follows the two attribute rows of Товары (2 × 28) plus 33 more.
    EXPECT_EQ(row(QStringLiteral("Услуги")).y1, 80 + 28 * 2 + 33);
    const int x = 80 + 200;
    // The attribute box ends at x 279. Pen at 300 and background at 301 mark the right edge of the
    // type box beside it.
    EXPECT_EQ(bgrAt(surface(), x - 1, 115), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), x + 17, 115), bgr::Background);
    EXPECT_EQ(bgrAt(surface(), x + 20, 115), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), x + 21, 115), bgr::Background);
    EXPECT_EQ(bgrAt(surface(), 80 + 100, 110), palette::Shape9);
}

TEST_F(ObjectDiagramTest, SecondColumnDependsOnTheAttributeGroup) {
    // The sixteenth child opens the second column at y 80, so a column holds fifteen. Attribute
    // columns step 200 + 8 + 20 = 228 to give room for the type box, and form columns step 208.
    const struct {
        QString group;
        QString sixteenth;
        int x;
    } cases[] = {{Rekvizity, QStringLiteral("Рекв16"), 288},
                 {Formy, QStringLiteral("Форма16"), 268}};
    for (const auto& c : cases) {
        showChild(QStringLiteral("Колонки"), c.group);
        const RegionRow r = row(c.sixteenth);
        EXPECT_EQ(r.x1, c.x) << c.group.toStdString();
        EXPECT_EQ(r.y1, 80) << c.group.toStdString();
        EXPECT_EQ(r.x2, c.x + 200) << c.group.toStdString();
    }
    // Attributes carry a type box from x + 199 to x + 219.
    showChild(QStringLiteral("Колонки"), Rekvizity);
    EXPECT_EQ(bgrAt(surface(), 60 + 199, 85), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), 60 + 220, 85), bgr::Pen);
    EXPECT_EQ(bgrAt(surface(), 60 + 221, 85), bgr::Background);
    EXPECT_EQ(bgrAt(surface(), 100, 66), bgr::GroupBand);
}

// For a typed object, elements are registered 300 wide from y 108, but no box is drawn for them.
// The group box keeps the usual 200 width.
TEST_F(ObjectDiagramTest, TypedRecordRegistersElementsWithoutBoxes) {
    fixture->show(QStringLiteral("Типизированный"));
    const RegionRow first = row(QStringLiteral("Первый"));
    EXPECT_EQ(first.y1, 108);
    EXPECT_EQ(first.x2, 60 + 300);
    EXPECT_EQ(bgrAt(surface(), 100, 115), bgr::Background);
    EXPECT_EQ(row(Rekvizity).x2, 260);
}

TEST_F(ObjectDiagramTest, ParentHeaderComparesTheBareWidthWith200) {
    Surface measure;
    // The header region of a 200-pixel name ends at x 220. A 201-pixel name ends at 251.
    const struct {
        int width;
        int x2;
    } cases[] = {{200, 220}, {201, 251}};
    for (const auto& c : cases) {
        showChild(textOfWidth(measure, c.width), Rekvizity);
        EXPECT_EQ(rowsOf(regions()).front().x2, c.x2) << c.width;
    }
}

// An element box shortens its caption; the group and list boxes drawn after it show theirs whole.
TEST_F(ObjectDiagramTest, OnlyTheShortenedElementKeepsItsWholeCaption) {
    // Each region is looked up at its own top-left corner. Only the 300-pixel child, whose caption
    // was cut, reports a whole caption; boxes drawn after it report none.
    Surface measure;
    const QString wide = textOfWidth(measure, 300);
    fixture->show(QStringLiteral("Длинные"));
    for (const RegionRow& region : rowsOf(regions())) {
        const auto found = regions().FindHitRegion(region.x1, region.y1);
        ASSERT_TRUE(found) << region.name.toStdString();
        EXPECT_EQ(found->fullCaption, region.name == wide ? wide : QString())
            << region.name.toStdString();
    }
    EXPECT_TRUE(rowNamed(regions(), QStringLiteral("Форма")));
}

} // namespace
} // namespace kelvane
