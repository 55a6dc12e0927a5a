/*
 * Fills diagrams with more boxes than fit on one 3000-pixel surface and checks where the layout
 * continues. Class objects, module procedures and group attributes are checked for band breaks,
 * and a long group list is checked for growing the surface downwards.
 * expectEveryBoxOnTheSurfaceApart checks every region for bounds, overlap, a drawn outline and a
 * lookup. A separate test measures how much memory the surface records for a very large class.
 */
#include "diagram/color.h"
#include "diagram/surface.h"
#include "diagram/surfaceclicks.h"
#include "tests/diagram/diagramfixture.h"
#include "tests/diagram/pixels.h"
#include "tests/diagram/regionrows.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace test;

// A class of 400 objects, an object whose module has 150 procedures and one whose "Реквизиты"
// holds 300 attributes: the diagrams that once lost boxes beyond the 3000-pixel surface or under
// each other.
class OverflowTest : public ::testing::Test {
protected:
    static builder::Node configuration() {
        builder::Node module =
            node(QStringLiteral("Модульный"), {node(Rekvizity, numbered(QStringLiteral("Р"), 3)),
                                               node(QStringLiteral("Формы"))});
        module.procedures = procedures(150);
        // 398 numbered objects plus Модульный and Широкий make 400.
        std::vector<builder::Node> catalogs = numbered(QStringLiteral("Объект"), 398);
        catalogs.push_back(std::move(module));
        catalogs.push_back(node(QStringLiteral("Широкий"),
                                {node(Rekvizity, numbered(QStringLiteral("Атрибут"), 300))}));
        return node(QStringLiteral("Конфигурация"),
                    {node(QStringLiteral("Общие")),
                     node(QStringLiteral("Справочники"), std::move(catalogs))});
    }
    static void SetUpTestSuite() { fixture = new DiagramFixture(configuration()); }
    static void TearDownTestSuite() { delete fixture; }
    static DiagramFixture* fixture;

    const HitRegions& regions() { return fixture->diagrams->hitRegions(); }
    const Surface& surface() { return fixture->diagrams->surface(); }
    RegionRow row(const QString& name) {
        const auto found = rowNamed(regions(), name);
        EXPECT_TRUE(found) << name.toStdString();
        return found.value_or(RegionRow{});
    }
    void expectAt(const QString& name, int x, int y) {
        const RegionRow found = row(name);
        EXPECT_EQ(QPoint(found.x1, found.y1), QPoint(x, y)) << name.toStdString();
    }

    // Every region lies on the surface with its box drawn, no two regions share a pixel, and a
    // click anywhere in one finds that one.
    void expectEveryBoxOnTheSurfaceApart(int count) {
        // count includes the two region rows that every diagram here adds ahead of its boxes,
        // hence the 2 + … at each call.
        const std::vector<RegionRow> rows = rowsOf(regions());
        ASSERT_EQ(static_cast<int>(rows.size()), count);
        const QRect extent(QPoint(0, 0), surface().size());
        for (const RegionRow& r : rows) {
            const QRect box(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2));
            EXPECT_TRUE(extent.contains(box)) << r.name.toStdString();
            // A box's front outline is drawn two pixels above its region top, as the child box at
            // CurY 50 has pen at y 48.
            EXPECT_EQ(bgrAt(surface(), box.center().x(), r.y1 - 2), bgr::Pen)
                << r.name.toStdString() << " has no front box outline";
            // The bottom-right corner finds this row only if no region with a greater id covers
            // it.
            const auto found = regions().FindHitRegion(box.right(), box.bottom());
            ASSERT_TRUE(found) << r.name.toStdString();
            EXPECT_EQ(found->name, r.name);
        }
        // Each pair is compared once, about 80,000 checks for 400 boxes.
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b) {
                const QRect first(QPoint(rows[a].x1, rows[a].y1), QPoint(rows[a].x2, rows[a].y2));
                const QRect second(QPoint(rows[b].x1, rows[b].y1), QPoint(rows[b].x2, rows[b].y2));
                EXPECT_FALSE(first.intersects(second))
                    << rows[a].name.toStdString() << " overlaps " << rows[b].name.toStdString();
            }
    }
};
DiagramFixture* OverflowTest::fixture = nullptr;

// A band holds 11 columns of 15 boxes, 258 apart (250 + 8). Объект165 is the last box of band one
// at (2640, 472). Band two starts at y 528, and band three at 976.
TEST_F(OverflowTest, ClassObjectsBeyondElevenColumnsContinueInBandsBelow) {
    fixture->show(QStringLiteral("Справочники"));
    expectEveryBoxOnTheSurfaceApart(2 + 400);
    expectAt(QStringLiteral("Объект165"), 60 + 10 * 258, 80 + 14 * 28);
    expectAt(QStringLiteral("Объект166"), 60, 528);
    expectAt(QStringLiteral("Объект330"), 60 + 10 * 258, 528 + 14 * 28);
    expectAt(QStringLiteral("Объект331"), 60, 976);
    // The bands fit inside the minimum surface, so neither side grows beyond 3000.
    EXPECT_EQ(surface().size().width(), Surface::MinimumSize);
    EXPECT_EQ(surface().size(), QSize(3000, 3000));
}

TEST_F(OverflowTest, ProceduresBeyondTheColumnsThatFitContinueInABandBelow) {
    fixture->show(QStringLiteral("Модульный"));
    expectEveryBoxOnTheSurfaceApart(2 + 2 + 3 + 150);
    // The module box at (360, 80); columns of ten 210 apart from x 380; twelve fit in 3000.
    expectAt(QStringLiteral("Проц1"), 380, 110);
    // Twelve columns fit because the twelfth ends at 380 + 11 × 210 + 200 = 2890. A band therefore
    // holds 120 procedures, and Проц110 closes column eleven at y 380.
    expectAt(QStringLiteral("Проц110"), 380 + 10 * 210, 380);
    expectAt(QStringLiteral("Проц111"), 380 + 11 * 210, 110);
    // Проц121 opens the band below at y 440.
    expectAt(QStringLiteral("Проц121"), 380, 440);
    // Проц150 is the 30th of that band: column 2, row 9.
    expectAt(QStringLiteral("Проц150"), 380 + 2 * 210, 440 + 9 * 30);
}

TEST_F(OverflowTest, AGroupListGrowsTheSurfaceDownwards) {
    fixture->show(QStringLiteral("Широкий"));
    expectEveryBoxOnTheSurfaceApart(2 + 1 + 300);
    const RegionRow last = row(QStringLiteral("Атрибут99"));
    // The attribute rows run past 3000, so the surface grows in height while its width stays at
    // the minimum.
    EXPECT_GT(last.y2, 3000);
    EXPECT_GT(surface().size().height(), last.y2);
    EXPECT_EQ(surface().size().width(), Surface::MinimumSize);
}

TEST_F(OverflowTest, GroupElementsBeyondSevenColumnsContinueInBandsBelow) {
    fixture->show(QStringLiteral("Широкий"));
    const RegionRow group = row(Rekvizity);
    fixture->diagrams->clicks().Image1MouseUp(Qt::LeftButton, group.x1, group.y1);
    ASSERT_EQ(fixture->currentName(), Rekvizity);
    expectEveryBoxOnTheSurfaceApart(2 + 300);
    // Attribute columns are 200 + 8 + 20 apart; the 106th child opens the second band.
    expectAt(QStringLiteral("Атрибут105"), 60 + 6 * 228, 80 + 14 * 28);
    // Bands hold 7 columns of 15 here, so 105 attributes per band. Атрибут106 opens band two at
    // 528.
    expectAt(QStringLiteral("Атрибут106"), 60, 528);
    // Атрибут300 is the 90th of band three: column 5, row 14.
    expectAt(QStringLiteral("Атрибут300"), 60 + 5 * 228, 976 + 14 * 28);
}

// The surface records what is drawn: a class of 20,000 objects, whose extent would take some
// 600 MB as a picture, holds a small fraction of that.
TEST(OverflowMemoryTest, AClassOf20000ObjectsHoldsNoPictureOfItsExtent) {
    // This test uses its own fixture so the 20,000 objects stay out of the shared suite.
    DiagramFixture fixture(
        node(QStringLiteral("Конфигурация"),
             {node(QStringLiteral("Общие")),
              node(QStringLiteral("Регистры"), numbered(QStringLiteral("Регистр"), 20000))}));
    fixture.show(QStringLiteral("Регистры"));
    const Surface& surface = fixture.diagrams->surface();
    // There are 20,000 registers plus two leading rows.
    ASSERT_EQ(fixture.diagrams->hitRegions().MemKordinat().recordCount(), 20002);
    const auto last = rowNamed(fixture.diagrams->hitRegions(), QStringLiteral("Регистр20000"));
    ASSERT_TRUE(last);
    EXPECT_LT(last->y2, surface.size().height());
    // At four bytes per pixel, the surface extent as a picture is more than 500 MiB.
    const std::size_t picture = std::size_t{4} * static_cast<std::size_t>(surface.size().width()) *
                                static_cast<std::size_t>(surface.size().height());
    EXPECT_GT(picture, std::size_t{500} << 20);
    // What the surface records must stay under a twentieth of that picture size.
    EXPECT_LT(surface.recordedBytes(), picture / 20);
}

} // namespace
} // namespace kelvane
