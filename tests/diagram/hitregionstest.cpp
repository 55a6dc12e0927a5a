/*
 * Checks how HitRegions stores and finds clickable rectangles. Regions come either from the
 * drawing state or from explicit corners. They are kept as rows sorted by id in a MemKordinat
 * table. A lookup by point treats edges as inside and prefers the greatest id. Other checks cover
 * which row of an id supplies its marker, how recordAt uses that marker, and how long names are
 * cut.
 */
#include "diagram/hitregions.h"

#include "diagram/diagramstate.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(HitRegionsTest, EdgesAreInclusiveAndTheGreatestIdWins) {
    HitRegions regions;
    DiagramState state;
    state.CurX = 40;
    state.CurY = 50;
    state.BoxHeight = 20;
    // The region is built from the current position and box height with width 250, so it spans
    // (40,50) to (290,70).
    regions.AddHitRegion(state, 7, QStringLiteral("seven"), 250);
    regions.AddHitRegionAt(3, QStringLiteral("three"), 30, 40, 100, 100, QString());
    regions.AddHitRegionAt(9, QStringLiteral("nine"), 280, 60, 300, 80, QStringLiteral("P"));
    // In these cases, (40,50) lies in both 7 and 3, and 7 wins. (290,70) is the corner shared by 7
    // and 9, and 9 wins. (290,50) is the right edge of 7 and above 9. (100,100) is the far corner
    // of 3 and still counts.
    const struct {
        int x;
        int y;
        int id; // 0: no region
    } cases[] = {{40, 50, 7},  {290, 70, 9}, {290, 50, 7},  {39, 50, 3},  {29, 50, 0},
                 {291, 71, 9}, {301, 60, 0}, {100, 100, 3}, {101, 100, 0}};
    for (const auto& c : cases) {
        const auto found = regions.FindHitRegion(c.x, c.y);
        EXPECT_EQ(found ? found->id : 0, c.id) << c.x << "," << c.y;
    }
    EXPECT_EQ(regions.FindHitRegion(40, 50)->name, QStringLiteral("seven"));
}

TEST(HitRegionsTest, RowsStayInIdOrderAndTheFirstRowOfAnIdGivesTheMarker) {
    HitRegions regions;
    regions.AddHitRegionAt(5, QStringLiteral("procedure"), 0, 0, 10, 10, QStringLiteral("P"));
    regions.AddHitRegionAt(2, QStringLiteral("two"), 0, 0, 10, 10, QString());
    regions.AddHitRegionAt(5, QStringLiteral("record"), 20, 20, 30, 30, QString());
    // Ids were added as 5, 2, 5. The table comes out as 2, then the first 5, then the second 5, so
    // a duplicate id keeps its insertion order.
    const MemTable& table = regions.MemKordinat();
    ASSERT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.value(0, HitRegions::Id).toInt(), 2);
    EXPECT_EQ(table.value(1, HitRegions::Name).toString(), QStringLiteral("procedure"));
    EXPECT_EQ(regions.markerOf(5), QStringLiteral("P"));
    EXPECT_EQ(regions.markerOf(2), QString());
    // table is a reference to the same table, so it sees the clear.
    regions.ClearHitRegions();
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_FALSE(regions.FindHitRegion(5, 5));
}

TEST(HitRegionsTest, TheRegionOfAShortenedBoxTakesItsWholeCaptionOnce) {
    HitRegions regions;
    DiagramState state;
    state.BoxHeight = 20;
    state.FullCaption = QStringLiteral("ОченьДлинноеИмя");
    // A fresh state sits at (0,0), so this region spans (0,0) to (250,20). AddHitRegion moves
    // FullCaption into the region and empties the state, so the next box cannot inherit it.
    regions.AddHitRegion(state, 4, QStringLiteral("ОченьДлин..."), 250);
    EXPECT_EQ(state.FullCaption, QString());
    state.CurY = 28;
    regions.AddHitRegion(state, 2, QStringLiteral("Короткое"), 250);
    const auto shortened = regions.FindHitRegion(10, 10);
    ASSERT_TRUE(shortened);
    EXPECT_EQ(shortened->fullCaption, QStringLiteral("ОченьДлинноеИмя"));
    EXPECT_EQ(shortened->area, QRect(QPoint(0, 0), QPoint(250, 20)));
    // The region at y 28..48 has id 2. It comes first among the rows but carries no whole caption.
    EXPECT_EQ(regions.FindHitRegion(10, 40)->fullCaption, QString()) << "rows sorted by id";
    EXPECT_EQ(regions.MemKordinat().value(1, HitRegions::Name), QStringLiteral("ОченьДлин..."));
}

TEST(HitRegionsTest, RecordAtSkipsRegionsWhoseIdFirstCarriesTheMarker) {
    HitRegions regions;
    regions.AddHitRegionAt(5, QStringLiteral("procedure"), 0, 0, 10, 10, QStringLiteral("P"));
    regions.AddHitRegionAt(6, QStringLiteral("record"), 20, 0, 30, 10, QString());
    regions.AddHitRegionAt(6, QStringLiteral("procedure"), 40, 0, 50, 10, QStringLiteral("P"));
    // x 5 hits id 5, whose first row has P, so the result is nullopt. x 45 hits the second row of
    // id 6, which has P, but the first row of id 6 has none, so the result is 6. x 35 hits
    // nothing.
    const struct {
        int x;
        std::optional<std::int32_t> id;
    } cases[] = {{5, std::nullopt}, {25, 6}, {45, 6}, {35, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(regions.recordAt(c.x, 5), c.id) << c.x;
}

// A name of 300 characters is stored as its first 255.
TEST(HitRegionsTest, NamesAreCutTo255Characters) {
    HitRegions regions;
    regions.AddHitRegionAt(1, QString(300, QLatin1Char('x')), 0, 0, 1, 1, QString());
    EXPECT_EQ(regions.MemKordinat().value(0, HitRegions::Name).toString().size(), 255);
}

} // namespace
} // namespace kelvane
