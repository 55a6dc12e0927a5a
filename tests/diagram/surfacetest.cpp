/*
 * Draws on a fresh Surface and reads pixels back as BGR values through bgrAt to pin down the
 * raster rules the diagrams rely on. Each SurfaceTest case starts from SetUp: the paper is
 * cleared, then brush and pen get distinct colours, so every pixel shows which operation drew it.
 * The cases cover the right and bottom edges left out by fills, outlines and lines, text that is
 * unantialiased and transparent, the font and its widths, block copies, gradients, stripes, and
 * the extent growing past its initial size. They also check painting onto a QPainter, both moved
 * by whole pixels and at scale two.
 */
#include "diagram/surface.h"

#include "diagram/artwork.h"
#include "diagram/color.h"
#include "diagram/gradient.h"
#include "diagram/surfacefont.h"
#include "tests/diagram/pixels.h"

#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace kelvane {
namespace {

using test::bgrAt;

// Three colours that differ from each other, so a pixel read back tells whether the brush, the pen
// or nothing touched it.
constexpr std::uint32_t Brush = 0x00FF00;
constexpr std::uint32_t Pen = 0x0000FF;
constexpr std::uint32_t Paper = bgr::Background;

class SurfaceTest : public ::testing::Test {
protected:
    // clear fills with the brush colour, as the extent test shows. The brush is therefore set to
    // Paper before clear and to Brush after it, or the whole surface would start out
    // brush-coloured.
    void SetUp() override {
        surface.setBrushColor(Paper);
        surface.clear();
        surface.setBrushColor(Brush);
        surface.setPenColor(Pen);
    }
    // A default-constructed surface measures 3000 by 3000, which the clipping cases below depend
    // on.
    Surface surface;
};

// One pixel and the colour expected there; the loops stream the coordinates on failure, so the
// message names the pixel that failed.
struct PixelCase {
    int x;
    int y;
    std::uint32_t expected;
};

TEST_F(SurfaceTest, FillRectExcludesRightAndBottom) {
    // Covers x 10..19 and y 10..14. Column 20 and row 15 stay Paper, and so does the pixel just
    // left of the rectangle.
    surface.fillRect(10, 10, 20, 15);
    for (const PixelCase& c :
         {PixelCase{10, 10, Brush}, PixelCase{19, 14, Brush}, PixelCase{20, 10, Paper},
          PixelCase{10, 15, Paper}, PixelCase{9, 12, Paper}})
        EXPECT_EQ(bgrAt(surface, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(SurfaceTest, FillRectIsClippedToTheSurface) {
    // The rectangle starts left of 0 and runs past 3000 on both axes. Only rows 2995..2999 within
    // the surface are checked as Brush, and row 2994 above it stays Paper.
    surface.fillRect(-5, 2995, 3100, 3100);
    EXPECT_EQ(bgrAt(surface, 0, 2999), Brush);
    EXPECT_EQ(bgrAt(surface, 2999, 2995), Brush);
    EXPECT_EQ(bgrAt(surface, 2999, 2994), Paper);
}

TEST_F(SurfaceTest, RoundRectOutlinesItsFilledArea) {
    // With corners of 2 the outline sits on the outermost pixels (right at 149, bottom at 119) and
    // keeps the corner pixels in Pen. The interior is Brush, and column 150, row 120 and column 99
    // remain Paper.
    surface.roundRect(100, 100, 150, 120, 2, 2);
    for (const PixelCase& c :
         {PixelCase{100, 100, Pen}, PixelCase{149, 100, Pen}, PixelCase{100, 119, Pen},
          PixelCase{149, 119, Pen}, PixelCase{125, 100, Pen}, PixelCase{149, 110, Pen},
          PixelCase{125, 119, Pen}, PixelCase{101, 101, Brush}, PixelCase{148, 118, Brush},
          PixelCase{150, 110, Paper}, PixelCase{125, 120, Paper}, PixelCase{99, 110, Paper}})
        EXPECT_EQ(bgrAt(surface, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(SurfaceTest, RoundRectCornerFourCutsTheCornerPixel) {
    // With corners of 4 the corner pixels themselves stay Paper. Their neighbours along each edge
    // are Pen, and the pixel diagonally inside is Brush.
    surface.roundRect(100, 100, 150, 120, 4, 4);
    for (const PixelCase& c :
         {PixelCase{100, 100, Paper}, PixelCase{149, 119, Paper}, PixelCase{101, 100, Pen},
          PixelCase{100, 101, Pen}, PixelCase{101, 101, Brush}, PixelCase{148, 119, Pen}})
        EXPECT_EQ(bgrAt(surface, c.x, c.y), c.expected) << c.x << "," << c.y;
}

// A line from (x1,y1) to (x2,y2), one of its pixels that must be drawn, and its end point, which
// must not be.
struct LineCase {
    int x1, y1, x2, y2;
    PixelCase drawn;
    PixelCase excluded;
};

TEST_F(SurfaceTest, LineToLeavesOutItsEndPoint) {
    // Down, up, right, left and diagonal, placed apart so they do not overlap. For example 5,20 to
    // 5,15 draws 5,16 but leaves 5,15 as Paper.
    for (const LineCase& c : {LineCase{5, 5, 5, 10, {5, 9, Pen}, {5, 10, Paper}},
                              LineCase{5, 20, 5, 15, {5, 16, Pen}, {5, 15, Paper}},
                              LineCase{10, 30, 20, 30, {19, 30, Pen}, {20, 30, Paper}},
                              LineCase{40, 40, 30, 40, {31, 40, Pen}, {30, 40, Paper}},
                              LineCase{50, 50, 60, 60, {50, 50, Pen}, {60, 60, Paper}}}) {
        // lineTo draws from the position set by moveTo.
        surface.moveTo(c.x1, c.y1);
        surface.lineTo(c.x2, c.y2);
        EXPECT_EQ(bgrAt(surface, c.drawn.x, c.drawn.y), Pen) << c.x1 << "," << c.y1;
        EXPECT_EQ(bgrAt(surface, c.excluded.x, c.excluded.y), Paper) << c.x1 << "," << c.y1;
    }
}

TEST_F(SurfaceTest, TextIsTransparentAndNotAntialiased) {
    surface.setBrushColor(Brush);
    surface.fillRect(0, 0, 200, 20);
    // The caption mixes Cyrillic with the descenders of Q and y, so the glyphs cover a tall range
    // of rows in the 20-row band.
    surface.textOut(2, 2, QStringLiteral("Справочники Qy"));
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
            colours.insert(bgrAt(surface, x, y));
    // Only the brush under the text and 0 may appear. A background fill would add another colour,
    // and antialiasing would add blended edge colours. The text comes out as 0, not the pen
    // colour.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, Brush}));
}

TEST(SurfaceFont, IsDejaVuSansFromTheFontDatabase) {
    // The shared font must have loaded without a problem message and resolve to DejaVu Sans Book
    // at 11 pixels.
    const SurfaceFont& font = surfaceFont();
    EXPECT_TRUE(font.problem.isEmpty()) << font.problem.toStdString();
    const QFontInfo info(font.font);
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(info.styleName(), QStringLiteral("Book"));
    EXPECT_EQ(info.pixelSize(), 11);
}

TEST(SurfaceFont, AMissingFamilyIsReportedAndAnotherStandsIn) {
    // For a family that does not exist, findSurfaceFont reports a message naming both the family
    // and the fonts-dejavu-core package. It still returns an 11-pixel font that gives Cyrillic
    // text a width.
    const SurfaceFont font = findSurfaceFont(QStringLiteral("Нет Такого Шрифта"));
    EXPECT_TRUE(font.problem.contains(QStringLiteral("Нет Такого Шрифта")))
        << font.problem.toStdString();
    EXPECT_TRUE(font.problem.contains(QStringLiteral("fonts-dejavu-core")));
    EXPECT_EQ(font.font.pixelSize(), 11);
    EXPECT_GT(QFontMetrics(font.font).horizontalAdvance(QStringLiteral("Справочники")), 0);
}

TEST_F(SurfaceTest, TextWidthGrowsWithTheTextAndIsZeroForNothing) {
    // An empty string measures 0, a longer text measures more than its prefix, and the surface
    // font is 11 pixels.
    EXPECT_EQ(surface.textWidth(QString()), 0);
    EXPECT_GT(surface.textWidth(QStringLiteral("Документы")), surface.textWidth("Док"));
    EXPECT_EQ(surface.font().pixelSize(), 11);
}

// Widths are added up per character for Latin and Cyrillic text: every pair of such characters,
// and longer texts with and without other characters, measure as the shaped text does.
TEST_F(SurfaceTest, TextWidthIsTheShapedWidthOfTheFont) {
    // Qt's own shaped measurement of the same font serves as the reference.
    const QFontMetrics metrics(surface.font());
    QString simple;
    // The printable ASCII range 0x20..0x7E (95 characters) and the Cyrillic block 0x400..0x45F (96
    // characters) give 191 characters and 36481 ordered pairs.
    for (char16_t code = 0x20; code < 0x7F; ++code)
        simple += QChar(code);
    for (char16_t code = 0x400; code < 0x460; ++code)
        simple += QChar(code);
    // Mismatches are counted rather than asserted one by one, so a failure gives one number
    // instead of thousands of messages.
    int differing = 0;
    for (const QChar a : simple)
        for (const QChar b : simple) {
            const QString pair = QString(a) + b;
            differing += surface.textWidth(pair) != metrics.horizontalAdvance(pair);
        }
    EXPECT_EQ(differing, 0);
    // Longer texts with ligature sequences (fi, fl, ffi), typographic punctuation, an emoji and
    // Arabic must also match the shaped width.
    for (const QString& text :
         {simple, QStringLiteral("ОбработкаЗаполнения_fifl ffi Ё ё 1234567890"),
          QStringLiteral("Счёт № 5 «Основной»"), QStringLiteral("Café 😀 مرحبا"),
          QStringLiteral("ВидыСубконтоХозрасчетные.Номенклатура")})
        EXPECT_EQ(surface.textWidth(text), metrics.horizontalAdvance(text)) << text.toStdString();
}

TEST_F(SurfaceTest, CopyBlockIsOpaqueAndClipped) {
    // As the checks below show, the filled slot covers rows 10..25 (16 rows) and at least the 10
    // columns left before the surface edge.
    QImage slot = Surface::makeSlot();
    Surface::fillSlot(slot, 0x123456);
    // Placed at 2990, so only its first 10 columns fall inside the 3000-wide surface. Column 2989
    // and row 26 stay Paper.
    surface.copyBlock(2990, 10, slot);
    EXPECT_EQ(bgrAt(surface, 2990, 10), 0x123456u);
    EXPECT_EQ(bgrAt(surface, 2999, 25), 0x123456u);
    EXPECT_EQ(bgrAt(surface, 2999, 26), Paper);
    EXPECT_EQ(bgrAt(surface, 2989, 10), Paper);
}

TEST_F(SurfaceTest, PutPictureOfNothingKeepsTheSlot) {
    QImage slot = Surface::makeSlot();
    Surface::fillSlot(slot, 0x123456);
    // A null picture leaves the slot's filled colour in place; 15,15 is inside the slot.
    Surface::putPicture(slot, QImage());
    EXPECT_EQ(toBgr(QColor(slot.pixel(15, 15))), 0x123456u);
}

// A header band from 0xF4F4F4 to 0xFFFF80 over 18 lines.
TEST_F(SurfaceTest, GradientRunsTheRedByteDownInTruncatedSteps) {
    drawGradient(surface, {10, 19, 50, 37}, false, {bgr::BandTop, bgr::HeaderBand});
    const int reds[] = {244, 237, 230, 223, 216, 209, 203, 196, 189,
                        182, 175, 168, 162, 155, 148, 141, 134, 128};
    for (int line = 0; line < 18; ++line)
        EXPECT_EQ(qRed(surface.image(QRect(30, 19 + line, 1, 1)).pixel(0, 0)), reds[line]) << line;
    EXPECT_EQ(bgrAt(surface, 10, 19), bgr::BandTop);
    EXPECT_EQ(bgrAt(surface, 49, 36), bgr::HeaderBand);
    // Column 50 and row 37, the rectangle's right and bottom bounds, are left out.
    EXPECT_EQ(bgrAt(surface, 50, 30), Paper);
    EXPECT_EQ(bgrAt(surface, 30, 37), Paper);
    // Drawing the gradient does not leave the pen changed.
    EXPECT_EQ(surface.penColor(), Pen);
}

// The number of lines in a three-colour band, and the line where the middle colour must land
// exactly.
struct BandCase {
    int lines;
    int sharedLine;
};

TEST_F(SurfaceTest, GradientBandsMeetOnTheRoundedStep) {
    const std::uint32_t middle = 0x808080;
    const std::uint32_t bottom = 0x000000;
    // Halfway is 10.5 for 21 lines, giving 10, and 11.5 for 23 lines, giving 12. Halves land on
    // the even line; 4 lines gives exactly 2.
    for (const BandCase& c : {BandCase{21, 10}, BandCase{23, 12}, BandCase{4, 2}}) {
        drawGradient(surface, {0, 100, 10, 100 + c.lines}, false, {0xFFFFFF, middle, bottom});
        EXPECT_EQ(bgrAt(surface, 5, 100 + c.sharedLine), middle) << c.lines;
        // The line before the shared one must differ, so the middle colour is not smeared over two
        // lines. The last line must be the bottom colour.
        EXPECT_NE(bgrAt(surface, 5, 100 + c.sharedLine - 1), middle) << c.lines;
        EXPECT_EQ(bgrAt(surface, 5, 100 + c.lines - 1), bottom) << c.lines;
    }
}

TEST_F(SurfaceTest, GradientLeftToRightAndWithTooFewColours) {
    // With true the colours run across columns: column 0 is white, column 9 black, and row 5 is
    // outside.
    drawGradient(surface, {0, 0, 10, 5}, true, {0xFFFFFF, 0x000000});
    EXPECT_EQ(bgrAt(surface, 0, 4), 0xFFFFFFu);
    EXPECT_EQ(bgrAt(surface, 9, 0), 0u);
    EXPECT_EQ(bgrAt(surface, 5, 5), Paper);
    // A single colour is too few for a gradient, so nothing is drawn.
    drawGradient(surface, {100, 0, 110, 5}, false, {0x000000});
    EXPECT_EQ(bgrAt(surface, 100, 0), Paper);
}

// Stripes give the pixels, extent and pen end of the same lines drawn one by one with the pen,
// also reversed, of no length, partly left of or above the surface, and drawn twice.
TEST_F(SurfaceTest, StripesDrawWhatTheirLinesDraw) {
    // A stripe set drawn from left,top toward right,bottom: along rows when upright is false, down
    // columns when true, each stripe at its offset and in its own colour.
    struct Case {
        const char* name;
        int left, top, right, bottom;
        bool upright;
        std::vector<Surface::Stripe> lines;
    };
    const Case cases[] = {
        {"level", 10, 20, 50, 40, false, {{0, 0x112233}, {1, 0x445566}, {1, 0x778899}, {5, 1}}},
        {"level reversed", 50, 20, 10, 40, false, {{3, 0x112233}, {0, 0x445566}}},
        {"upright", 10, 20, 50, 40, true, {{0, 0x112233}, {2, 0x445566}, {39, 0x778899}}},
        {"upright reversed", 10, 40, 50, 20, true, {{4, 0x112233}, {1, 0x445566}}},
        {"no length", 10, 20, 10, 40, false, {{0, 0x112233}}},
        {"partly above", -5, -3, 30, 40, false, {{0, 0x112233}, {2, 0x445566}, {6, 0x778899}}},
        {"partly left", -8, -3, 30, 40, true, {{0, 0x112233}, {7, 0x445566}, {12, 0x778899}}},
        {"wholly above", 0, -30, 30, 40, false, {{0, 0x112233}, {2, 0x445566}}},
        {"past the right edge", 2990, 50, 3100, 40, false, {{0, 0x112233}, {20, 0x445566}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference surface draws each stripe as a moveTo/lineTo pair in that stripe's colour,
        // then restores Pen.
        Surface byLines;
        byLines.setPenColor(Pen);
        for (const Surface::Stripe& line : c.lines) {
            byLines.setPenColor(line.bgr);
            byLines.moveTo(c.upright ? c.left + line.offset : c.left,
                           c.upright ? c.top : c.top + line.offset);
            byLines.lineTo(c.upright ? c.left + line.offset : c.right,
                           c.upright ? c.bottom : c.top + line.offset);
        }
        byLines.setPenColor(Pen);
        // A final line from wherever the pen ended shows that stripes leaves the pen position
        // where the separate lines left it.
        byLines.lineTo(70, 70);
        Surface byStripes;
        byStripes.setPenColor(Pen);
        byStripes.stripes(c.left, c.top, c.right, c.bottom, c.upright, c.lines);
        // stripes must put the pen colour back after drawing in the stripe colours.
        EXPECT_EQ(byStripes.penColor(), Pen);
        byStripes.lineTo(70, 70);
        // The extent must grow the same way, as in the past-the-right-edge case.
        EXPECT_EQ(byStripes.size(), byLines.size());
        // 3200 wide, so pixels beyond the initial 3000 columns are compared too.
        const QRect area(0, 0, 3200, 100);
        EXPECT_EQ(byStripes.image(area), byLines.image(area));
    }
}

TEST_F(SurfaceTest, TheExtentGrowsWithWhatIsDrawnUntilTheNextClear) {
    // The extent starts at 3000 by 3000. Drawing past it grows it to the far drawn coordinate plus
    // 20: 3200 + 20 = 3220 wide, then 5000 + 20 = 5020 tall.
    EXPECT_EQ(surface.size(), QSize(3000, 3000));
    surface.fillRect(3100, 10, 3200, 20);
    EXPECT_EQ(surface.size(), QSize(3200 + 20, 3000));
    surface.moveTo(10, 4000);
    surface.lineTo(10, 5000);
    EXPECT_EQ(surface.size(), QSize(3220, 5000 + 20));
    // Pixels in the grown area are really drawn, with the same right and bottom exclusion.
    EXPECT_EQ(bgrAt(surface, 3199, 19), Brush);
    EXPECT_EQ(bgrAt(surface, 3200, 19), Paper);
    EXPECT_EQ(bgrAt(surface, 10, 4999), Pen);
    surface.setBrushColor(0x123456);
    // clear restores the 3000-by-3000 extent. The pixel at 3150,15, beyond it, reads back as the
    // new brush colour rather than the old Brush.
    surface.clear();
    EXPECT_EQ(surface.size(), QSize(3000, 3000));
    EXPECT_EQ(bgrAt(surface, 3150, 15), 0x123456u);
}

// A box with its band, caption and picture, as the diagrams draw them.
void drawBox(Surface& surface, int x, int y) {
    // The band starts 18 pixels into the box and one line above it. The caption is at x + 21, and
    // the object picture is copied at the box corner.
    surface.roundRect(x, y, x + 200, y + 20, 2, 2);
    drawGradient(surface, {x + 18, y - 1, x + 197, y + 17}, false, {bgr::BandTop, bgr::ChildBand});
    surface.textOut(x + 21, y + 1, QStringLiteral("Номенклатура"));
    surface.copyBlock(x, y, artwork::objectIcon(44));
}

TEST_F(SurfaceTest, PaintMovedByWholePixelsGivesTheRasterPixels) {
    // A whole-pixel translation copies the raster unchanged. The target starts black, so any pixel
    // the paint missed would show.
    drawBox(surface, 100, 100);
    const QRect area(90, 95, 150, 40);
    QImage target(200, 60, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    painter.translate(-area.left() + 7, -area.top() + 3);
    surface.paint(painter, area);
    painter.end();
    EXPECT_EQ(target.copy(QRect(QPoint(7, 3), area.size())), surface.image(area));
}

// At twice the resolution the shapes are the raster's, doubled; the picture comes from its
// drawing and the caption from the font, both finer than the doubled raster.
TEST_F(SurfaceTest, PaintAtScaleTwoDrawsAtTheDeviceResolution) {
    drawBox(surface, 100, 100);
    const QRect area(90, 90, 230, 40);
    QImage target(area.size() * 2, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.scale(2, 2);
    painter.translate(-area.topLeft());
    surface.paint(painter, area);
    painter.end();
    // The raster scaled up by simple pixel doubling serves as the reference for the shapes.
    const QImage doubled = surface.image(area).scaled(area.size() * 2);
    // Maps a surface pixel to its 2-by-2 block in the target. For example 100,110 becomes (10,20)
    // * 2 = 20,40.
    const auto at = [&](int x, int y) {
        return QRect(QPoint(x - area.left(), y - area.top()) * 2, QSize(2, 2));
    };
    // Points on outlines, edges and the band, and one outside every shape at 95,95.
    for (const QPoint shape :
         {QPoint(100, 110), QPoint(299, 119), QPoint(250, 100), QPoint(250, 117), QPoint(95, 95)})
        EXPECT_EQ(target.copy(at(shape.x(), shape.y())), doubled.copy(at(shape.x(), shape.y())))
            << shape.x() << "," << shape.y();

    // The 16-by-16 picture at 100,100 covers 32 by 32 target pixels.
    const QRect icon(QPoint(100 - area.left(), 100 - area.top()) * 2, QSize(32, 32));
    QImage drawing(32, 32, QImage::Format_RGB32);
    QPainter picture(&drawing);
    picture.scale(2, 2);
    // The picture is drawn directly at scale 2. The painted icon must equal that drawing and must
    // differ from the doubled raster.
    ASSERT_TRUE(artwork::drawSurfacePicture(picture, artwork::objectIcon(44), QPointF(0, 0)));
    picture.end();
    EXPECT_EQ(target.copy(icon), drawing);
    EXPECT_NE(doubled.copy(icon), drawing);

    const QRect caption(QPoint(120 - area.left(), 100 - area.top()) * 2, QSize(150, 20) * 2);
    // The caption is rendered from the font at device resolution, so it differs from the doubled
    // raster.
    EXPECT_NE(target.copy(caption), doubled.copy(caption));
}

} // namespace
} // namespace kelvane
