/*
 * Checks one table's name and columns against the writer's limits and works out where each column
 * sits in a row. Fixed-size columns take consecutive offsets in the fixed area, in declaration
 * order. The other columns take consecutive slots in the variable offset table. writeDefinition
 * then serializes that layout, together with the TableState gathered while rows were written, as a
 * header, one DescriptorSize-byte descriptor per column and the column names. definitionLength
 * must count exactly what writeDefinition emits, since it is both checked against PageSize and
 * written into the page.
 */
#include "tools/jetwriter/tablelayout.h"

#include "store/error.h"
#include "tools/jetwriter/littleendian.h"
#include "tools/jetwriter/pagefile.h"

#include <QSet>

namespace kelvane::jet {

static constexpr int MaxNameLength = 64;
static constexpr int MaxColumns = 255;
// ColumnsAt is the page offset of the first column descriptor; each descriptor takes
// DescriptorSize bytes.
static constexpr int ColumnsAt = 0x3F;
static constexpr int DescriptorSize = 25;

// AutoNumber shares Long's code and is set apart only by a flag bit in writeDefinition; the final
// 0 is reached only for a value outside the enum.
static std::uint8_t typeCode(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 0x02;
    case ColumnType::Integer:
        return 0x03;
    case ColumnType::Long:
    case ColumnType::AutoNumber:
        return 0x04;
    case ColumnType::Text:
        return 0x0A;
    case ColumnType::Ole:
        return 0x0B;
    case ColumnType::Memo:
        return 0x0C;
    }
    return 0;
}

// Zero marks a variable-length column (Text, Memo, Ole); the constructor uses a length above zero
// to decide that a column is fixed.
static int fixedLength(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 1;
    case ColumnType::Integer:
        return 2;
    case ColumnType::Long:
    case ColumnType::AutoNumber:
        return 4;
    default:
        return 0;
    }
}

// A whitespace-only name is rejected, but the name is kept untrimmed and its length is counted in
// QString units; what names the object in the message.
static void checkName(const QString& name, const QString& what) {
    if (name.trimmed().isEmpty()) {
        throw Error(QStringLiteral("Пустое имя: %1").arg(what));
    }
    if (name.size() > MaxNameLength) {
        throw Error(QStringLiteral("Имя «%1» длиннее %2 символов: %3")
                        .arg(name)
                        .arg(MaxNameLength)
                        .arg(what));
    }
}

// Checks run in order and throw at the first problem. Example: Long, Text(10), Integer, Memo gives
// Long offset 0 and Integer offset 4 (fixedSize 6), Text varIndex 0 with length 20, and Memo
// varIndex 1 with length 0.
TableLayout::TableLayout(const QString& tableName, const std::vector<ColumnDefinition>& columns,
                         bool system)
    : tableName_(tableName)
    , system_(system) {
    checkName(tableName, QStringLiteral("таблица"));
    if (columns.empty()) {
        throw Error(QStringLiteral("В таблице «%1» нет столбцов").arg(tableName));
    }
    if (columns.size() > MaxColumns) {
        throw Error(QStringLiteral("В таблице «%1» %2 столбцов, допускается не более %3")
                        .arg(tableName)
                        .arg(columns.size())
                        .arg(MaxColumns));
    }
    // Column names are compared case-folded, so "Name" and "NAME" collide.
    QSet<QString> names;
    for (const ColumnDefinition& definition : columns) {
        checkName(definition.name, QStringLiteral("столбец таблицы «%1»").arg(tableName));
        const QString folded = definition.name.toCaseFolded();
        if (names.contains(folded)) {
            throw Error(QStringLiteral("В таблице «%1» два столбца с именем «%2»")
                            .arg(tableName, definition.name));
        }
        names.insert(folded);
        ColumnLayout column;
        column.definition = definition;
        column.fixed = fixedLength(definition.type) > 0;
        if (column.fixed) {
            column.length = fixedLength(definition.type);
            column.fixedOffset = fixedSize_;
            fixedSize_ += column.length;
        } else {
            if (definition.type == ColumnType::Text) {
                if (definition.textLength < 1 || definition.textLength > 255) {
                    throw Error(QStringLiteral("Столбец «%1» таблицы «%2»: длина текста %3, "
                                               "допускается от 1 до 255")
                                    .arg(definition.name, tableName)
                                    .arg(definition.textLength));
                }
                // Text length is counted in bytes at two per character, so 255 characters give
                // 510.
                column.length = 2 * definition.textLength;
            }
            column.varIndex = varCount_++;
        }
        columns_.push_back(column);
    }
    // Example: three columns with four-character names need 63 + 3*25 + 3*(2+8) + 2 = 170 bytes.
    if (definitionLength() > PageSize) {
        throw Error(QStringLiteral("Описание таблицы «%1» (%2 столбцов) не помещается на одну "
                                   "страницу: уменьшите число столбцов или длину их имён")
                        .arg(tableName)
                        .arg(columns.size()));
    }
}

int TableLayout::definitionLength() const {
    // Header up to the descriptors plus one descriptor per column, then each name as a 2-byte
    // length and 2 bytes per character, then the 2-byte terminator.
    int length = ColumnsAt + DescriptorSize * static_cast<int>(columns_.size());
    for (const ColumnLayout& column : columns_) {
        length += 2 + 2 * static_cast<int>(column.definition.name.size());
    }
    return length + 2;
}

// Only the listed fields are written; bytes not set here keep whatever the page already holds.
void TableLayout::writeDefinition(std::uint8_t* page, const TableState& state) const {
    const int length = definitionLength();
    const auto count = static_cast<std::uint32_t>(columns_.size());
    putU8(page, 0x02);
    putU8(page + 0x01, 0x01);
    // Free space on the page is PageSize less the 8 bytes and the definition length.
    putU16(page + 0x02, static_cast<std::uint32_t>(PageSize - 8 - length));
    putU32(page + 0x08, static_cast<std::uint32_t>(length));
    putU32(page + 0x10, state.rowCount);
    putU32(page + 0x14, state.lastAutoNumber);
    putU8(page + 0x18, 0x01);
    putU8(page + 0x28, system_ ? 0x53 : 0x4E);
    // The column count is stored twice, at 0x29 and at 0x2D.
    putU16(page + 0x29, count);
    putU16(page + 0x2B, static_cast<std::uint32_t>(varCount_));
    putU16(page + 0x2D, count);
    putU32(page + 0x37, state.usedMap);
    putU32(page + 0x3B, state.freeMap);

    std::uint8_t* at = page + ColumnsAt;
    for (std::uint32_t number = 0; number < count; ++number) {
        const ColumnLayout& column = columns_[number];
        const ColumnType type = column.definition.type;
        std::uint8_t flags = column.fixed ? 0x03 : 0x02;
        if (type == ColumnType::AutoNumber) {
            flags |= 0x04;
        }
        if (system_) {
            flags |= 0x10;
        }
        const bool text = type == ColumnType::Text || type == ColumnType::Memo;
        putU8(at, typeCode(type));
        // The column number is written at two positions; varIndex stays 0 for fixed columns and
        // fixedOffset stays 0 for variable ones.
        putU16(at + 5, number);
        putU16(at + 7, static_cast<std::uint32_t>(column.varIndex));
        putU16(at + 9, number);
        putU16(at + 11, 0x0409);
        putU8(at + 15, flags);
        // This byte is 1 for Text and Memo and 0 for every other type.
        putU8(at + 16, text ? 0x01 : 0x00);
        putU16(at + 21, static_cast<std::uint32_t>(column.fixedOffset));
        putU16(at + 23, static_cast<std::uint32_t>(column.length));
        at += DescriptorSize;
    }
    // Names follow the descriptors in the same column order, each as its byte length and then its
    // UTF-16 units.
    for (const ColumnLayout& column : columns_) {
        const QString& name = column.definition.name;
        putU16(at, 2 * static_cast<std::uint32_t>(name.size()));
        at += 2;
        for (const QChar c : name) {
            putU16(at, c.unicode());
            at += 2;
        }
    }
    // The terminator is the final 2 bytes counted in definitionLength.
    putU16(at, 0xFFFF);
}

} // namespace kelvane::jet
