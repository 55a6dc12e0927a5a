/*
 * Assigns each box in turn its column and band, keeping a running index, the current band and the
 * lowest y any column has reached.
 */
#include "diagram/columnbands.h"

#include "diagram/surface.h"

#include <algorithm>

namespace kelvane {

// Rows and columns below 1 become 1, so next never divides by zero.
ColumnBands::ColumnBands(int top, int rows, int columns, int rowPitch)
    : rows_(std::max(rows, 1))
    , columns_(std::max(columns, 1))
    , rowPitch_(rowPitch)
    , bandTop_(top)
    , lowest_(top) {}

ColumnBands::Cell ColumnBands::next(int reached) {
    // Raised before the band check, so the column drawn last counts toward the new band's top;
    // with 15 rows and 2 columns, the 31st call starts band 1 at lowest + rowPitch.
    lowest_ = std::max(lowest_, reached);
    const int perBand = rows_ * columns_;
    const int band = index_ / perBand;
    const int inBand = index_ % perBand;
    if (band != band_) {
        band_ = band;
        bandTop_ = lowest_ + rowPitch_;
    }
    ++index_;
    return {inBand / rows_, inBand % rows_ == 0, bandTop_};
}

int ColumnBands::columnsWithin(int x, int pitch, int width, int least) {
    const int room = Surface::MinimumSize - x - width;
    // Room 600 with pitch 300 fits columns at 0, 300 and 600: 600 / 300 + 1 = 3. Negative room or
    // a pitch of 0 or less gives 0 before least applies.
    const int fitting = room < 0 || pitch <= 0 ? 0 : room / pitch + 1;
    return std::max(fitting, least);
}

} // namespace kelvane
