/*
 * Splits the rectangle's width or height into one band per pair of neighbouring colours. Each
 * channel is interpolated linearly, line by line, and all the coloured lines go to the surface in
 * one call.
 */
#include "diagram/gradient.h"

#include "diagram/surface.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

struct Channels {
    int red;
    int green;
    int blue;
};

// Colours are packed with red in the low byte: 0x0000FF is red 255.
Channels channelsOf(std::uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
            static_cast<int>((bgr >> 16) & 0xFF)};
}

// Truncates toward zero: blending 0 to 255 at t = 0.5 gives 127.
int blend(int from, int to, double t) {
    return static_cast<int>(from + (to - from) * t);
}

} // namespace

void drawGradient(Surface& surface, BandRect rect, bool leftToRight,
                  const std::vector<std::uint32_t>& colours) {
    const int n = static_cast<int>(colours.size());
    if (n < 2)
        return;
    const int size = leftToRight ? rect.right - rect.left : rect.bottom - rect.top;
    std::vector<Channels> c;
    c.reserve(colours.size());
    for (const std::uint32_t colour : colours)
        c.push_back(channelsOf(colour));
    // Halves go to the even neighbour (21 / 2 gives 10, 23 / 2 gives 12).
    const int step = static_cast<int>(std::nearbyint(static_cast<double>(size) / (n - 1)));
    std::vector<Surface::Stripe> lines;
    // Each band gives at most step + 1 lines, so size + n leaves room for all of them.
    lines.reserve(static_cast<std::size_t>(std::max(size, 0) + n));
    for (int b = 0; b <= n - 2; ++b) {
        // The last band takes the rest, up to size - 1: a size of 100 with four colours gives a
        // step of 33, and the last band runs from 66 to 99.
        const int last = b == n - 2 ? size - b * step - 1 : step;
        for (int x = 0; x <= last; ++x) {
            // A band of a single line keeps its first colour.
            const double t = last == 0 ? 0.0 : static_cast<double>(x) / last;
            const Channels& from = c[static_cast<std::size_t>(b)];
            const Channels& to = c[static_cast<std::size_t>(b + 1)];
            // Each position is an offset from the rectangle's start, and the colour is repacked in
            // the same layout as the input.
            lines.push_back({b * step + x,
                             static_cast<std::uint32_t>(blend(from.red, to.red, t)) |
                                 (static_cast<std::uint32_t>(blend(from.green, to.green, t)) << 8) |
                                 (static_cast<std::uint32_t>(blend(from.blue, to.blue, t)) << 16)});
        }
    }
    surface.stripes(rect.left, rect.top, rect.right, rect.bottom, leftToRight, std::move(lines));
}

} // namespace kelvane
