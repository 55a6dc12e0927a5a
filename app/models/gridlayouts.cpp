/*
 * Holds the column layouts of the four data grids. Each call returns a fresh vector, and each
 * field must be a column of the rows shown: MemTableModel throws on a missing field, while
 * ResultSetModel leaves that column empty.
 */
#include "app/models/gridlayouts.h"

namespace kelvane {

std::vector<GridColumn> dbGrid1Columns() {
    // The titles repeat the field names, and the alignments keep their left, vertically centred
    // defaults.
    return {
        {QStringLiteral("num"), QStringLiteral("num"), 50},
        {QStringLiteral("id_parent"), QStringLiteral("id_parent"), 50},
        {QStringLiteral("name"), QStringLiteral("name"), 180},
        {QStringLiteral("imageindex"), QStringLiteral("imageindex"), 80},
        {QStringLiteral("type"), QStringLiteral("type"), 80},
    };
}

std::vector<GridColumn> dbGrid4Columns() {
    // Every title is centred; of the values, only the number column is centred and the texts are
    // left-aligned.
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("num"), QStringLiteral("№"), 31, centred, centred},
        {QStringLiteral("namelite"), QStringLiteral("Текущая запись"), 250, centred, left},
        {QStringLiteral("nameful"), QStringLiteral("Полный путь"), 280, centred, left},
    };
}

std::vector<GridColumn> dbGrid2Columns() {
    return {{QStringLiteral("num"), QStringLiteral("num"), 50},
            {QStringLiteral("name"), QStringLiteral("name"), 180}};
}

std::vector<GridColumn> dbGrid3Columns() {
    std::vector<GridColumn> columns;
    // Only "name" starts with 'n', so it is 160 wide and every other field 40; for example "x1"
    // gets 40.
    for (const char* field : {"id", "name", "x1", "y1", "x2", "y2", "P"})
        columns.push_back(
            {QString::fromLatin1(field), QString::fromLatin1(field), field[0] == 'n' ? 160 : 40});
    return columns;
}

} // namespace kelvane
