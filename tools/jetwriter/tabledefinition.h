#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace kelvane::jet {

// A table as Access stores it: what the Jet writer writes, and what the builder's SQLite form
// writes in the same terms. Header only: describing tables links nothing.

// Column types the writer supports. Text holds at most 255 characters, stored as UCS-2.
enum class ColumnType { Byte, Integer, Long, AutoNumber, Text, Memo, Ole };

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::Long;
    int textLength = 255; // Text only: declared length in characters, 1..255
};

// A field value: NULL, an integer, or a text. Ole columns are always written as NULL;
// AutoNumber values are taken as given (the builder numbers them 1, 2, 3, ... in table order).
using Value = std::variant<std::monostate, std::int64_t, QString>;

struct TableDefinition {
    QString name;
    std::vector<ColumnDefinition> columns;
    std::vector<std::vector<Value>> rows;
};

} // namespace kelvane::jet
