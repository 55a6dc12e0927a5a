#pragma once

namespace kelvane {

// The overflow rule of every diagram whose boxes stand in columns: `rows` boxes to a column and
// `columns` columns to a band. A full band continues in a new band of as many columns, whose
// columns start one row pitch below the lowest point any column of the band before it reached.
// The first band is the layout the diagram always had, so the boxes that fitted keep their places.
class ColumnBands {
public:
    ColumnBands(int top, int rows, int columns, int rowPitch);

    struct Cell {
        int column; // within its band, from 0
        bool opens; // the first box of its column: the caller moves to the column's top
        int top;    // y of the first box of the column
    };
    // The cell of the next box; `reached` is the y where the next box of the column drawn last
    // would go (how far down that column has grown).
    Cell next(int reached);

    // How many columns, the first at x and each `pitch` further right, end within the least
    // surface width when each is `width` wide; never fewer than `least`.
    static int columnsWithin(int x, int pitch, int width, int least = 1);

private:
    int rows_;
    int columns_;
    int rowPitch_;
    int index_ = 0;
    int band_ = 0;
    int bandTop_;
    int lowest_;
};

} // namespace kelvane
