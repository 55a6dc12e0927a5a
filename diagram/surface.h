#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace kelvane {

// The diagram surface Image1 with the drawing operations of the window's canvas. Brush and pen
// colours are surface properties (blue-green-red values); the pen is one pixel wide and solid.
// Rectangles exclude their right and bottom edge, lines their end point, text is transparent and
// nothing is anti-aliased. Drawing left of or above (0, 0) is clipped.
//
// The surface keeps no picture: it records what is drawn (a display list) and paints any part of
// it on request, so it costs memory by its content, not by its area. Its extent grows with what is
// drawn and is never below MinimumSize square; beyond what is drawn it shows the colour of the last
// clear().
class Surface {
public:
    static constexpr int MinimumSize = 3000;
    static constexpr int SlotSize = 16;

    Surface();

    const QFont& font() const { return font_; }

    void setBrushColor(std::uint32_t bgr) { brush_ = bgr; }
    std::uint32_t brushColor() const { return brush_; }
    void setPenColor(std::uint32_t bgr) { pen_ = bgr; }
    std::uint32_t penColor() const { return pen_; }

    // Forgets everything drawn: the whole surface, of any extent, shows the brush colour.
    void clear();
    void fillRect(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int w, int h);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;

    // One pen line per stripe, each in its own colour, recorded as one operation: the line from
    // (left, top + offset) to (right, top + offset), or from (left + offset, top) to
    // (left + offset, bottom) when `upright`, exactly as moveTo and lineTo draw it. The pen colour
    // is untouched and the pen ends where the last line ends.
    struct Stripe {
        int offset;
        std::uint32_t bgr;
        bool operator==(const Stripe&) const = default;
    };
    void stripes(int left, int top, int right, int bottom, bool upright, std::vector<Stripe> lines);

    // A 16 x 16 scratch slot (Image2..Image5): an off-screen picture that keeps its content.
    static QImage makeSlot();
    // Copies the slot's top-left 16 x 16 block, opaque, to dx..dx+15, dy..dy+15.
    void copyBlock(int dx, int dy, const QImage& slot);
    // Draws picture at (0, 0) of slot; an empty picture draws nothing.
    static void putPicture(QImage& slot, const QImage& picture);
    // Fills the whole slot with one colour; the slot has its own brush, the surface's is untouched.
    static void fillSlot(QImage& slot, std::uint32_t bgr);

    // The extent in surface pixels: everything drawn, with a margin, at least MinimumSize square.
    QSize size() const;
    // Makes the extent cover `area` as if something were drawn there (a box clickable but blank).
    void extend(const QRect& area);
    // Paints the part `area` (surface coordinates) at the same coordinates of the painter, whose
    // transform the caller has set. At a device transform that only moves by whole pixels this
    // gives exactly the raster pixels; at any other scale shapes, text and pictures are drawn at
    // the device's resolution, the pictures from their drawings.
    void paint(QPainter& painter, const QRect& area) const;
    // The raster pixels of `area`, one per surface pixel (Format_RGB32).
    QImage image(const QRect& area) const;
    // The whole extent at `scale` device pixels per surface pixel.
    QImage render(qreal scale = 1) const;
    // Bytes held by the record of what is drawn.
    std::size_t recordedBytes() const;

private:
    enum class Kind : std::uint8_t { Fill, RoundRect, Line, Text, Block, Stripes };
    // One drawing operation. Fill and RoundRect cover x1..x2-1, y1..y2-1; a Line runs from
    // (x1, y1) to (x2, y2) without its end point; Text and Block sit at (x1, y1) and reach to
    // (x2, y2) exclusive, `extra` indexing texts_ or blocks_; a RoundRect's `extra` is its pen.
    // Stripes are fills one pixel thick across x1..x2-1 (level; rows from y1 + offset) or
    // y1..y2-1 (upright, cornerW 1; columns from x1 + offset), `extra` indexing stripes_, whose
    // offsets start at 0.
    struct Operation {
        std::int32_t x1, y1, x2, y2;
        std::uint32_t colour;
        std::uint32_t extra;
        std::int16_t cornerW, cornerH;
        Kind kind;
    };

    void record(const Operation& operation);
    QRect boundsOf(const Operation& operation) const;
    template <typename Sink> void replay(Sink& sink, const QRect& area) const;

    QFont font_;
    QFontMetrics metrics_;
    int ascent_;
    std::array<std::uint8_t, 0x460> advances_;
    std::uint32_t brush_ = 0xFFFFFF;
    std::uint32_t pen_ = 0;
    int penX_ = 0;
    int penY_ = 0;
    std::uint32_t paper_ = 0xFFFFFF;
    std::vector<Operation> operations_;
    std::vector<QString> texts_;
    std::vector<QImage> blocks_;
    std::vector<std::vector<Stripe>> stripes_;
    int right_ = 0; // the drawn extent, exclusive
    int bottom_ = 0;
};

} // namespace kelvane
