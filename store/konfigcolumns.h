#pragma once

#include <iterator>

namespace kelvane {

// Table konfigtree: its 28 columns in the order every `SELECT *` over it returns them. The loader
// checks a file against this layout and the builder writes it.
namespace konfig {

// How a column is stored in the Access file.
enum class Storage {
    AutoNumber, // 32-bit autoincrement
    Long,       // signed 32-bit
    Integer,    // 16-bit
    Text,       // up to textLength characters
    Memo,       // long text
    Ole,        // binary large object
};

struct Column {
    const char* name;
    Storage storage;
    int textLength; // Text only: the declared length in characters
    bool read;      // read by the program; the other columns only belong to the layout
};

inline constexpr Column Columns[] = {
    {"id", Storage::AutoNumber, 0, true},          {"num", Storage::Long, 0, true},
    {"id_parent", Storage::Long, 0, true},         {"name", Storage::Text, 255, true},
    {"imageindex", Storage::Long, 0, true},        {"type", Storage::Text, 5, true},
    {"formimage", Storage::Ole, 0, false},         {"modtext", Storage::Memo, 0, false},
    {"spravtext", Storage::Memo, 0, false},        {"col1", Storage::Integer, 0, true},
    {"colgraf", Storage::Integer, 0, false},       {"colzhach", Storage::Integer, 0, false},
    {"colizmer", Storage::Integer, 0, false},      {"colresur", Storage::Integer, 0, false},
    {"colrecv", Storage::Integer, 0, false},       {"coltabl", Storage::Integer, 0, false},
    {"colform", Storage::Integer, 0, false},       {"comacet", Storage::Integer, 0, false},
    {"colperer", Storage::Integer, 0, false},      {"cinonim", Storage::Text, 255, false},
    {"komment", Storage::Text, 255, false},        {"podsistem", Storage::Text, 255, false},
    {"imageindextype", Storage::Integer, 0, true}, {"stringtype", Storage::Text, 255, false},
    {"ispolzov", Storage::Text, 255, false},       {"indexirov", Storage::Text, 255, false},
    {"polnotpoisk", Storage::Text, 255, false},    {"rezimuprblok", Storage::Text, 255, false},
};
inline constexpr int ColumnCount = static_cast<int>(std::size(Columns));

// Positions of the columns in Columns.
inline constexpr int Id = 0;
inline constexpr int Num = 1;
inline constexpr int IdParent = 2;
inline constexpr int Name = 3;
inline constexpr int ImageIndex = 4;
inline constexpr int Type = 5;
inline constexpr int FormImage = 6;
inline constexpr int ModText = 7;
inline constexpr int SpravText = 8;
inline constexpr int Col1 = 9;
// colgraf .. colperer: how many members the node's groups hold (Графы .. Перерасчеты).
inline constexpr int FirstGroupCount = 10;
inline constexpr int LastGroupCount = 18;
inline constexpr int Cinonim = 19;
inline constexpr int ImageIndexType = 22;
} // namespace konfig

// Column positions of table prosedur that the program reads.
namespace prosedur {
inline constexpr int Id = 0;
inline constexpr int Name = 3;
inline constexpr int Kind = 5;
} // namespace prosedur

} // namespace kelvane
