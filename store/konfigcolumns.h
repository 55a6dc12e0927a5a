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

// clang-format off
inline constexpr Column Columns[] = {
    {"id", Storage::AutoNumber, 0, true},          // 0
    {"num", Storage::Long, 0, true},               // 1
    {"id_parent", Storage::Long, 0, true},         // 2
    {"name", Storage::Text, 255, true},            // 3
    {"imageindex", Storage::Long, 0, true},        // 4
    {"type", Storage::Text, 5, true},              // 5
    {"formimage", Storage::Ole, 0, false},         // 6
    {"modtext", Storage::Memo, 0, false},          // 7
    {"spravtext", Storage::Memo, 0, false},        // 8
    {"col1", Storage::Integer, 0, true},           // 9
    {"colgraf", Storage::Integer, 0, false},       // 10
    {"colzhach", Storage::Integer, 0, false},      // 11
    {"colizmer", Storage::Integer, 0, false},      // 12
    {"colresur", Storage::Integer, 0, false},      // 13
    {"colrecv", Storage::Integer, 0, false},       // 14
    {"coltabl", Storage::Integer, 0, false},       // 15
    {"colform", Storage::Integer, 0, false},       // 16
    {"comacet", Storage::Integer, 0, false},       // 17
    {"colperer", Storage::Integer, 0, false},      // 18
    {"cinonim", Storage::Text, 255, false},        // 19
    {"komment", Storage::Text, 255, false},        // 20
    {"podsistem", Storage::Text, 255, false},      // 21
    {"imageindextype", Storage::Integer, 0, true}, // 22
    {"stringtype", Storage::Text, 255, false},     // 23
    {"ispolzov", Storage::Text, 255, false},       // 24
    {"indexirov", Storage::Text, 255, false},      // 25
    {"polnotpoisk", Storage::Text, 255, false},    // 26
    {"rezimuprblok", Storage::Text, 255, false},   // 27
};
// clang-format on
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
inline constexpr int IdParent = 1;
inline constexpr int Name = 3;
inline constexpr int Kind = 5;
} // namespace prosedur

} // namespace kelvane
