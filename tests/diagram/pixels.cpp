/*
 * Reads diagram surfaces pixel by pixel for the tests. bgrAt returns one pixel as a BGR value,
 * blackBox finds the bounds of the pure black pixels in an area, and textOfWidth builds a string
 * that measures exactly a given width.
 */
#include "tests/diagram/pixels.h"

#include "diagram/color.h"

namespace kelvane::test {

std::uint32_t bgrAt(const Surface& surface, int x, int y) {
    return toBgr(QColor(surface.image(QRect(x, y, 1, 1)).pixel(0, 0)));
}

std::optional<QRect> blackBox(const Surface& surface, const QRect& area) {
    const QImage pixels = surface.image(area);
    std::optional<QRect> box;
    // Alpha is masked off, so only zero red, green and blue counts as black. The result uses
    // surface coordinates, and is nullopt when the area has no black pixel.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((pixels.pixel(x - area.left(), y - area.top()) & 0xFFFFFF) == 0)
                box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return box;
}

// Mixes a wide and a narrow letter until the measured width hits the target.
QString textOfWidth(const Surface& surface, int width) {
    // For each narrow letter in turn, the loop tries 0, 1, 2 … copies of "m" and pads with the
    // narrow letter until the width is reached. Overshooting moves on to the next count.
    const QString wide = QStringLiteral("m");
    for (const QString& narrow : {QStringLiteral("i"), QStringLiteral("l"), QStringLiteral("."),
                                  QStringLiteral("r"), QStringLiteral("t")}) {
        for (int wides = 0; wides * surface.textWidth(wide) <= width; ++wides) {
            QString text = wide.repeated(wides);
            while (surface.textWidth(text) < width)
                text += narrow;
            if (surface.textWidth(text) == width)
                return text;
        }
    }
    // An empty string means no mix of these letters hits the width exactly.
    return QString();
}

} // namespace kelvane::test
