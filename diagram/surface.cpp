#include "diagram/surface.h"

#include "diagram/artwork.h"
#include "diagram/color.h"
#include "diagram/surfacefont.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kelvane {

namespace {

constexpr int Margin = 20;      // kept free right of and below what is drawn
constexpr int TextOverhang = 2; // glyphs may reach this far left of or above their position

// RGB32 pixel of a blue-green-red colour.
QRgb pixelOf(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// Columns cut off at each side of row `row` of a rounded rectangle `height` rows high whose
// corners are quarters of a w x h ellipse.
int cornerInset(int row, int height, int w, int h) {
    const double a = std::min(w, 0x7FFF) / 2.0;
    const double b = std::min(h, height) / 2.0;
    if (a <= 0 || b <= 0)
        return 0;
    const int fromEdge = std::min(row, height - 1 - row);
    const double dy = b - (fromEdge + 0.5);
    if (dy <= 0)
        return 0;
    const double dx = a * std::sqrt(1.0 - (dy / b) * (dy / b));
    return static_cast<int>(std::floor(a - dx + 0.5));
}

// Fills x1..x2-1, y1..y2-1 with the brush; the pen outlines the shape's boundary pixels (those
// with a side neighbour outside the shape), so the corners follow the ellipse. `run(y, x1, x2,
// bgr)` fills x1..x2 inclusive.
template <typename Run>
void roundRectRuns(int x1, int y1, int x2, int y2, int w, int h, std::uint32_t brush,
                   std::uint32_t pen, Run run) {
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (width <= 0 || height <= 0)
        return;
    std::vector<int> inset(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        inset[static_cast<std::size_t>(row)] = std::min(cornerInset(row, height, w, h), width / 2);
    for (int row = 0; row < height; ++row) {
        const int y = y1 + row;
        const int in = inset[static_cast<std::size_t>(row)];
        const int left = x1 + in;
        const int right = x2 - 1 - in;
        if (row == 0 || row == height - 1) {
            run(y, left, right, pen);
            continue;
        }
        // The neighbouring rows' shape starts: columns between them and this row's edge border
        // the outside.
        const int outerIn = std::max(inset[static_cast<std::size_t>(row - 1)],
                                     inset[static_cast<std::size_t>(row + 1)]);
        const int edge = std::max(outerIn - in, 1);
        run(y, left, std::min(left + edge - 1, right), pen);
        run(y, std::max(right - edge + 1, left), right, pen);
        run(y, left + edge, right - edge, brush);
    }
}

// A one-pixel slanted line from (x1, y1) to (x2, y2) without its end point.
template <typename Plot> void slantedLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1;
    const int sy = y2 > y1 ? 1 : -1;
    int error = dx + dy;
    int px = x1;
    int py = y1;
    while (px != x2 || py != y2) {
        plot(px, py);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
}

// The advance of every printable Latin and Cyrillic character of the surface font; 0 for the rest,
// and for all when the font is a stand-in, whose letters may join.
std::array<std::uint8_t, 0x460> advancesOf(const QFontMetrics& metrics) {
    std::array<std::uint8_t, 0x460> advances{};
    if (!surfaceFont().problem.isEmpty())
        return advances;
    const auto measure = [&](char16_t from, char16_t to) {
        for (char16_t code = from; code <= to; ++code)
            advances[code] = static_cast<std::uint8_t>(
                std::clamp(metrics.horizontalAdvance(QString(QChar(code))), 0, 255));
    };
    measure(0x20, 0x7E);
    measure(0x400, 0x45F);
    return advances;
}

bool isUniform(const QImage& block) {
    const QRgb first = block.pixel(0, 0);
    for (int y = 0; y < block.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(block.constScanLine(y));
        if (!std::all_of(line, line + block.width(), [first](QRgb p) { return p == first; }))
            return false;
    }
    return true;
}

// Pixels written straight into a picture of one area of the surface: the raster semantics.
class RasterSink {
public:
    RasterSink(QImage& target, QPoint origin, const QFont& font, int ascent)
        : target_(target)
        , origin_(origin)
        , font_(font)
        , ascent_(ascent) {}

    void run(int y, int x1, int x2, std::uint32_t bgr) {
        y -= origin_.y();
        if (y < 0 || y >= target_.height())
            return;
        x1 = std::max(x1 - origin_.x(), 0);
        x2 = std::min(x2 - origin_.x(), target_.width() - 1);
        if (x1 > x2)
            return;
        auto* line = reinterpret_cast<QRgb*>(target_.scanLine(y));
        std::fill(line + x1, line + x2 + 1, pixelOf(bgr));
    }

    // One painter serves every text of the area; the pixels of the other shapes are written
    // into the same memory it paints.
    void text(int x, int y, const QString& text) {
        if (!painter_.isActive()) {
            painter_.begin(&target_);
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.setRenderHint(QPainter::TextAntialiasing, false);
            painter_.setFont(font_);
            painter_.setPen(Qt::black);
        }
        painter_.drawText(x - origin_.x(), y - origin_.y() + ascent_, text);
    }

    void block(const QRect& cell, const QImage& picture) {
        const int x = cell.x();
        const int y = cell.y();
        const int from = std::max(0, origin_.x() - x);
        const int to = std::min(cell.width(), origin_.x() + target_.width() - x);
        for (int row = 0; row < cell.height() && from < to; ++row) {
            const int at = y + row - origin_.y();
            if (at < 0 || at >= target_.height())
                continue;
            const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
            auto* out = reinterpret_cast<QRgb*>(target_.scanLine(at));
            std::copy(in + from, in + to, out + x - origin_.x() + from);
        }
    }

private:
    QImage& target_;
    QPoint origin_;
    const QFont& font_;
    int ascent_;
    QPainter painter_;
};

// The same shapes as filled rectangles and the text and pictures as drawings, through a painter
// of any transform.
class VectorSink {
public:
    VectorSink(QPainter& painter, const QRect& area, const QFont& font, int ascent)
        : painter_(painter)
        , area_(area)
        , font_(font)
        , ascent_(ascent) {
        font_.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    }

    void run(int y, int x1, int x2, std::uint32_t bgr) {
        if (y < area_.top() || y > area_.bottom())
            return;
        x1 = std::max(x1, area_.left());
        x2 = std::min(x2, area_.right());
        if (x1 <= x2)
            painter_.fillRect(QRect(x1, y, x2 - x1 + 1, 1), fromBgr(bgr));
    }

    void text(int x, int y, const QString& text) {
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        painter_.setFont(font_);
        painter_.setPen(Qt::black);
        painter_.drawText(x, y + ascent_, text);
    }

    void block(const QRect& cell, const QImage& picture) {
        painter_.save();
        painter_.setClipRect(cell, Qt::IntersectClip);
        if (!artwork::drawSurfacePicture(painter_, picture, cell.topLeft()))
            painter_.drawImage(cell.topLeft(), picture);
        painter_.restore();
    }

private:
    QPainter& painter_;
    QRect area_;
    QFont font_;
    int ascent_;
};

bool movesByWholePixels(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

} // namespace

Surface::Surface()
    : font_(surfaceFont().font)
    , metrics_(font_)
    , ascent_(metrics_.ascent())
    , advances_(advancesOf(metrics_)) {}

void Surface::record(const Operation& operation) {
    const QRect bounds = boundsOf(operation);
    if (bounds.isEmpty() || bounds.right() < 0 || bounds.bottom() < 0)
        return;
    operations_.push_back(operation);
    right_ = std::max(right_, bounds.right() + 1);
    bottom_ = std::max(bottom_, bounds.bottom() + 1);
}

QRect Surface::boundsOf(const Operation& o) const {
    switch (o.kind) {
    case Kind::Line:
        return QRect(QPoint(std::min(o.x1, o.x2), std::min(o.y1, o.y2)),
                     QPoint(std::max(o.x1, o.x2), std::max(o.y1, o.y2)));
    case Kind::Text:
        return QRect(QPoint(o.x1 - TextOverhang, o.y1 - TextOverhang), QPoint(o.x2 - 1, o.y2 - 1));
    default:
        return QRect(QPoint(o.x1, o.y1), QPoint(o.x2 - 1, o.y2 - 1));
    }
}

void Surface::clear() {
    paper_ = brush_;
    operations_.clear();
    texts_.clear();
    blocks_.clear();
    stripes_.clear();
    right_ = 0;
    bottom_ = 0;
}

void Surface::fillRect(int x1, int y1, int x2, int y2) {
    record({x1, y1, x2, y2, brush_, 0, 0, 0, Kind::Fill});
}

void Surface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    const auto corner = [](int size) {
        return static_cast<std::int16_t>(std::clamp(size, 0, 0x7FFF));
    };
    record({x1, y1, x2, y2, brush_, pen_, corner(w), corner(h), Kind::RoundRect});
}

void Surface::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// A one-pixel line without its end point; level and upright lines are thin rectangles.
void Surface::lineTo(int x, int y) {
    if (y == penY_ && x != penX_)
        record(
            {std::min(x + 1, penX_), y, std::max(x, penX_ + 1), y + 1, pen_, 0, 0, 0, Kind::Fill});
    else if (x == penX_ && y != penY_)
        record(
            {x, std::min(y + 1, penY_), x + 1, std::max(y, penY_ + 1), pen_, 0, 0, 0, Kind::Fill});
    else if (x != penX_)
        record({penX_, penY_, x, y, pen_, 0, 0, 0, Kind::Line});
    penX_ = x;
    penY_ = y;
}

// Each line as lineTo would record it: a level line covers min(left, right + 1)..max(left + 1,
// right) - 1 of its row, an upright one the same of its column; a line of no length draws nothing.
void Surface::stripes(int left, int top, int right, int bottom, bool upright,
                      std::vector<Stripe> lines) {
    const int from = upright ? top : left;
    const int to = upright ? bottom : right;
    if (lines.empty())
        return;
    const Stripe& last = lines.back();
    penX_ = upright ? left + last.offset : right;
    penY_ = upright ? bottom : top + last.offset;
    if (from == to)
        return;
    const auto [low, high] =
        std::minmax_element(lines.begin(), lines.end(),
                            [](const Stripe& a, const Stripe& b) { return a.offset < b.offset; });
    const int first = low->offset;
    const int across = high->offset - first + 1;
    for (Stripe& line : lines)
        line.offset -= first;
    const int start = std::min(from, to + 1);
    const int end = std::max(from + 1, to);
    const bool known = !stripes_.empty() && stripes_.back() == lines;
    const auto index = static_cast<std::uint32_t>(stripes_.size() - (known ? 1 : 0));
    const std::size_t before = operations_.size();
    record(upright ? Operation{left + first, start, left + first + across, end, 0, index, 1, 0,
                               Kind::Stripes}
                   : Operation{start, top + first, end, top + first + across, 0, index, 0, 0,
                               Kind::Stripes});
    if (!known && operations_.size() > before)
        stripes_.push_back(std::move(lines));
}

void Surface::textOut(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    const auto index = static_cast<std::uint32_t>(texts_.size());
    const int before = static_cast<int>(operations_.size());
    record({x, y, x + textWidth(text) + metrics_.maxWidth(), y + metrics_.height() + TextOverhang,
            0, index, 0, 0, Kind::Text});
    if (static_cast<int>(operations_.size()) > before)
        texts_.push_back(text);
}

// The surface font neither kerns nor joins Latin or Cyrillic letters, digits and punctuation, so
// a text of those is as wide as its characters' advances together; any other text is shaped.
int Surface::textWidth(const QString& text) const {
    int width = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const std::uint8_t advance = code < advances_.size() ? advances_[code] : 0;
        if (advance == 0)
            return metrics_.horizontalAdvance(text);
        width += advance;
    }
    return width;
}

QImage Surface::makeSlot() {
    QImage slot(SlotSize, SlotSize, QImage::Format_RGB32);
    slot.fill(pixelOf(bgr::Background));
    return slot;
}

// A block of one colour is kept as a fill; a picture is kept once however often it is copied.
void Surface::copyBlock(int dx, int dy, const QImage& slot) {
    if (slot.isNull())
        return;
    const QImage block =
        slot.format() == QImage::Format_RGB32 ? slot : slot.convertToFormat(QImage::Format_RGB32);
    const int x2 = dx + std::min(SlotSize, block.width());
    const int y2 = dy + std::min(SlotSize, block.height());
    if (isUniform(block)) {
        record({dx, dy, x2, y2, toBgr(QColor(block.pixel(0, 0))), 0, 0, 0, Kind::Fill});
        return;
    }
    const auto known = std::find_if(blocks_.begin(), blocks_.end(), [&](const QImage& kept) {
        return kept.cacheKey() == block.cacheKey();
    });
    const auto index = static_cast<std::uint32_t>(known - blocks_.begin());
    const int before = static_cast<int>(operations_.size());
    record({dx, dy, x2, y2, 0, index, 0, 0, Kind::Block});
    if (known == blocks_.end() && static_cast<int>(operations_.size()) > before)
        blocks_.push_back(block);
}

// An opaque picture of the slot's size is shared rather than painted: the slot then shows the
// same pixels and the surface can tell which picture a copied block is.
void Surface::putPicture(QImage& slot, const QImage& picture) {
    if (picture.isNull())
        return;
    if (picture.size() == slot.size() && picture.format() == slot.format() &&
        !picture.hasAlphaChannel()) {
        slot = picture;
        return;
    }
    QPainter painter(&slot);
    painter.drawImage(0, 0, picture);
}

// A slot of the usual size filled with the background shares one picture of it.
void Surface::fillSlot(QImage& slot, std::uint32_t bgr) {
    static const QImage background = makeSlot();
    if (bgr == bgr::Background && slot.size() == background.size() &&
        slot.format() == background.format())
        slot = background;
    else
        slot.fill(pixelOf(bgr));
}

QSize Surface::size() const {
    return QSize(std::max(MinimumSize, right_ == 0 ? 0 : right_ + Margin),
                 std::max(MinimumSize, bottom_ == 0 ? 0 : bottom_ + Margin));
}

void Surface::extend(const QRect& area) {
    right_ = std::max(right_, area.right() + 1);
    bottom_ = std::max(bottom_, area.bottom() + 1);
}

// Every operation that reaches the area, in the order drawn.
template <typename Sink> void Surface::replay(Sink& sink, const QRect& area) const {
    const auto run = [&sink](int y, int x1, int x2, std::uint32_t bgr) {
        if (y >= 0)
            sink.run(y, std::max(x1, 0), x2, bgr);
    };
    for (const Operation& o : operations_) {
        if (!boundsOf(o).intersects(area))
            continue;
        switch (o.kind) {
        case Kind::Fill:
            for (int y = std::max(o.y1, area.top()); y < std::min(o.y2, area.bottom() + 1); ++y)
                run(y, o.x1, o.x2 - 1, o.colour);
            break;
        case Kind::RoundRect:
            roundRectRuns(o.x1, o.y1, o.x2, o.y2, o.cornerW, o.cornerH, o.colour, o.extra, run);
            break;
        case Kind::Line:
            slantedLine(o.x1, o.y1, o.x2, o.y2, [&](int x, int y) {
                if (x >= 0)
                    run(y, x, x, o.colour);
            });
            break;
        case Kind::Text:
            sink.text(o.x1, o.y1, texts_[o.extra]);
            break;
        case Kind::Block:
            sink.block(QRect(QPoint(o.x1, o.y1), QPoint(o.x2 - 1, o.y2 - 1)), blocks_[o.extra]);
            break;
        case Kind::Stripes:
            for (const Stripe& line : stripes_[o.extra]) {
                if (o.cornerW != 0) {
                    const int x = o.x1 + line.offset;
                    for (int y = std::max(o.y1, area.top()); y < std::min(o.y2, area.bottom() + 1);
                         ++y)
                        run(y, x, x, line.bgr);
                } else if (const int y = o.y1 + line.offset;
                           y >= area.top() && y <= area.bottom()) {
                    run(y, o.x1, o.x2 - 1, line.bgr);
                }
            }
            break;
        }
    }
}

QImage Surface::image(const QRect& area) const {
    QImage target(area.size(), QImage::Format_RGB32);
    target.fill(pixelOf(paper_));
    {
        RasterSink sink(target, area.topLeft(), font_, ascent_);
        replay(sink, area.intersected(QRect(0, 0, std::numeric_limits<int>::max(),
                                            std::numeric_limits<int>::max())));
    }
    return target;
}

void Surface::paint(QPainter& painter, const QRect& area) const {
    if (area.isEmpty())
        return;
    if (movesByWholePixels(painter.deviceTransform())) {
        painter.drawImage(area.topLeft(), image(area));
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(area, fromBgr(paper_));
    VectorSink sink(painter, area, font_, ascent_);
    replay(sink, area);
    painter.restore();
}

QImage Surface::render(qreal scale) const {
    const QRect whole(QPoint(0, 0), size());
    if (scale == 1)
        return image(whole);
    QImage target(whole.size() * scale, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.scale(scale, scale);
    paint(painter, whole);
    painter.end();
    return target;
}

std::size_t Surface::recordedBytes() const {
    std::size_t bytes = operations_.capacity() * sizeof(Operation) +
                        texts_.capacity() * sizeof(QString) + blocks_.capacity() * sizeof(QImage);
    for (const QString& text : texts_)
        bytes += static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
    for (const QImage& block : blocks_)
        bytes += static_cast<std::size_t>(block.sizeInBytes());
    bytes += stripes_.capacity() * sizeof(std::vector<Stripe>);
    for (const std::vector<Stripe>& lines : stripes_)
        bytes += lines.capacity() * sizeof(Stripe);
    return bytes;
}

} // namespace kelvane
