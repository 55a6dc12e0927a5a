/*
 * Turns each row into the bytes of one Jet data row and hands it to a PagePlacer. writeRow first
 * encodes every column into scratch buffers: the column count and fixed area in row_, a null mask,
 * and for each variable column its stored bytes and a Storage choice. Only after rowLength shows
 * the row fits does assemble append the variable data, the offset table and the null mask. Long
 * values are stored only inside assemble, so a rejected row writes no long-value pages. The
 * buffers are reused for every row, which is why each encode step resets its slot first.
 */
#include "tools/jetwriter/tablewriter.h"

#include "store/error.h"
#include "tools/jetwriter/datapage.h"
#include "tools/jetwriter/littleendian.h"
#include "tools/jetwriter/textencoding.h"

#include <algorithm>
#include <limits>

namespace kelvane::jet {

// Memo values up to this many stored bytes stay in the row, as Access keeps them.
static constexpr std::size_t InlineMemoMax = 64;
// Stored lengths travel in the field header's low 28 bits, the top four being the flags: a chain
// of 16 MiB or more sets bits of the flag byte that libmdb's long-value reading accepts, though
// its conversion of bound memo columns (and so mdb-export) does not read such values.
static constexpr std::size_t MemoMax = 0xFFFFFFF;

// Used only to name the column type in error messages.
static QString typeName(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return QStringLiteral("байт");
    case ColumnType::Integer:
        return QStringLiteral("целое");
    case ColumnType::Long:
        return QStringLiteral("длинное целое");
    case ColumnType::AutoNumber:
        return QStringLiteral("счётчик");
    case ColumnType::Text:
        return QStringLiteral("текст");
    case ColumnType::Memo:
        return QStringLiteral("поле MEMO");
    case ColumnType::Ole:
        return QStringLiteral("поле объекта OLE");
    }
    return {};
}

// Builds the table, row and column prefix shared by the value errors.
static QString place(const TableLayout& layout, const ColumnLayout& column, std::size_t rowNumber) {
    return QStringLiteral("таблица «%1», строка %2, столбец «%3»")
        .arg(layout.tableName())
        .arg(rowNumber)
        .arg(column.definition.name);
}

TableWriter::TableWriter(PageFile& file, const TableLayout& layout, std::uint32_t definitionPage)
    : layout_(layout)
    , placer_(file, definitionPage)
    , longValues_(file)
    , nullMask_(static_cast<std::size_t>(layout.nullMaskSize()))
    , varData_(static_cast<std::size_t>(layout.varCount()))
    , storage_(static_cast<std::size_t>(layout.varCount())) {}

void TableWriter::writeRow(const std::vector<Value>& values, std::size_t rowNumber) {
    const std::vector<ColumnLayout>& columns = layout_.columns();
    // The value count must match the column count exactly; one missing or extra value rejects the
    // row.
    if (values.size() != columns.size()) {
        throw Error(QStringLiteral("Таблица «%1», строка %2: %3 значений, а столбцов %4")
                        .arg(layout_.tableName())
                        .arg(rowNumber)
                        .arg(values.size())
                        .arg(columns.size()));
    }
    // row_ starts as the 2-byte column count plus a zeroed fixed area, so a NULL fixed column
    // stays all zeros.
    row_.assign(2 + static_cast<std::size_t>(layout_.fixedSize()), 0);
    putU16(row_.data(), static_cast<std::uint32_t>(columns.size()));
    std::fill(nullMask_.begin(), nullMask_.end(), 0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Value& value = values[c];
        if (!std::holds_alternative<std::monostate>(value)) {
            // A set bit marks a non-NULL value: column 9 sets bit 1 of byte 1.
            nullMask_[c / 8] |= static_cast<std::uint8_t>(1u << (c % 8));
        }
        if (columns[c].fixed) {
            encodeFixed(columns[c], value, rowNumber);
        } else {
            encodeVariable(columns[c], value, rowNumber);
        }
    }
    // If the row is too long, every non-empty inline memo moves to long-value storage and leaves
    // only its field header in the row. Empty memos would save nothing by moving, so they stay.
    if (rowLength() > datapage::MaxRowLength) {
        for (const ColumnLayout& column : columns) {
            const auto k = static_cast<std::size_t>(column.varIndex);
            if (column.definition.type == ColumnType::Memo && storage_[k] == Storage::Inline &&
                !varData_[k].empty()) {
                storage_[k] = Storage::LongValue;
            }
        }
    }
    // Still too long after moving memos, so the row is rejected; nothing of it has reached a page
    // yet.
    if (rowLength() > datapage::MaxRowLength) {
        throw Error(QStringLiteral("Таблица «%1», строка %2: строка занимает %3 байт и не "
                                   "помещается на страницу (не более %4 байт)")
                        .arg(layout_.tableName())
                        .arg(rowNumber)
                        .arg(rowLength())
                        .arg(datapage::MaxRowLength));
    }
    assemble();
    placer_.place(row_.data(), static_cast<int>(row_.size()));
    // rowCount_ grows only after the row has been placed.
    ++rowCount_;
}

void TableWriter::encodeFixed(const ColumnLayout& column, const Value& value,
                              std::size_t rowNumber) {
    if (std::holds_alternative<std::monostate>(value)) {
        return;
    }
    const auto* number = std::get_if<std::int64_t>(&value);
    if (number == nullptr) {
        throw Error(QStringLiteral("%1: ожидается число (тип столбца: %2), передан текст")
                        .arg(place(layout_, column, rowNumber), typeName(column.definition.type)));
    }
    // Byte takes 0..255, Integer takes -32768..32767, and Long and AutoNumber take the full int32
    // range; 300 in a Byte column throws.
    std::int64_t low = std::numeric_limits<std::int32_t>::min();
    std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (column.definition.type == ColumnType::Byte) {
        low = 0;
        high = 255;
    } else if (column.definition.type == ColumnType::Integer) {
        low = std::numeric_limits<std::int16_t>::min();
        high = std::numeric_limits<std::int16_t>::max();
    }
    if (*number < low || *number > high) {
        throw Error(QStringLiteral("%1: значение %2 вне допустимого диапазона от %3 до %4")
                        .arg(place(layout_, column, rowNumber))
                        .arg(*number)
                        .arg(low)
                        .arg(high));
    }
    std::uint8_t* at = row_.data() + 2 + column.fixedOffset;
    // Negative values are written as their two's complement bits, so -1 in a Long column becomes
    // FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(*number);
    if (column.length == 1) {
        putU8(at, bits);
    } else if (column.length == 2) {
        putU16(at, bits);
    } else {
        putU32(at, bits);
    }
    // lastAutoNumber_ is promoted to int64 here, so only a value above the largest seen so far
    // raises it, and a negative value never does.
    if (column.definition.type == ColumnType::AutoNumber && *number > lastAutoNumber_) {
        lastAutoNumber_ = bits;
    }
}

void TableWriter::encodeVariable(const ColumnLayout& column, const Value& value,
                                 std::size_t rowNumber) {
    const auto k = static_cast<std::size_t>(column.varIndex);
    std::vector<std::uint8_t>& data = varData_[k];
    // The slot still holds the previous row's value, so it is cleared and marked NULL before
    // anything can return or throw.
    data.clear();
    storage_[k] = Storage::Null;
    if (std::holds_alternative<std::monostate>(value)) {
        return;
    }
    const ColumnType type = column.definition.type;
    if (type == ColumnType::Ole) {
        throw Error(QStringLiteral("%1: поле объекта OLE записывается только пустым (NULL)")
                        .arg(place(layout_, column, rowNumber)));
    }
    const auto* text = std::get_if<QString>(&value);
    if (text == nullptr) {
        throw Error(QStringLiteral("%1: ожидается текст (тип столбца: %2), передано число")
                        .arg(place(layout_, column, rowNumber), typeName(type)));
    }
    // Text length is checked in QString units against the declared length before encoding; Memo
    // has no character limit here.
    if (type == ColumnType::Text && text->size() > column.definition.textLength) {
        throw Error(QStringLiteral("%1: текст из %2 символов длиннее столбца (не более %3)")
                        .arg(place(layout_, column, rowNumber))
                        .arg(text->size())
                        .arg(column.definition.textLength));
    }
    if (!appendStoredText(*text, data)) {
        throw Error(QStringLiteral("%1: текст начинается с символа U+FEFF и содержит символы, "
                                   "с которыми его нельзя сохранить")
                        .arg(place(layout_, column, rowNumber)));
    }
    // The limit applies to the stored bytes, not to characters.
    if (type == ColumnType::Memo && data.size() > MemoMax) {
        throw Error(QStringLiteral("%1: текст занимает %2 байт, допускается не более %3")
                        .arg(place(layout_, column, rowNumber))
                        .arg(data.size())
                        .arg(MemoMax));
    }
    // A memo of 65 stored bytes goes to long-value pages and one of 64 stays in the row; Text is
    // always inline, even when empty.
    const bool outside = type == ColumnType::Memo && data.size() > InlineMemoMax;
    storage_[k] = outside ? Storage::LongValue : Storage::Inline;
}

int TableWriter::rowLength() const {
    // Predicts the assembled size without building it: count and fixed area, null mask, offset
    // table and variable data. Example: Long plus a Text of 6 stored bytes gives 6 + 1 + 6 + 6 =
    // 19.
    std::size_t length = row_.size() + nullMask_.size();
    if (layout_.varCount() > 0) {
        // The offset table takes 4 bytes plus 2 per slot: the end offset, one start per slot and
        // the count, as assemble writes them.
        length += 4 + 2 * static_cast<std::size_t>(layout_.varCount());
    }
    for (const ColumnLayout& column : layout_.columns()) {
        if (column.fixed) {
            continue;
        }
        const auto k = static_cast<std::size_t>(column.varIndex);
        const bool memo = column.definition.type == ColumnType::Memo;
        if (storage_[k] == Storage::LongValue) {
            length += LongValueWriter::FieldHeaderSize;
        } else if (storage_[k] == Storage::Inline) {
            length += varData_[k].size() + (memo ? LongValueWriter::FieldHeaderSize : 0);
        }
    }
    // Clamped so a very large memo cannot overflow int; callers only compare the result with
    // MaxRowLength.
    return static_cast<int>(std::min<std::size_t>(length, std::numeric_limits<int>::max()));
}

void TableWriter::assemble() {
    // The finished row reads: column count, fixed area, variable data in varIndex order, end
    // offset, starts from the last slot to the first, variable count, and null mask.
    const int varCount = layout_.varCount();
    if (varCount > 0) {
        std::vector<std::uint16_t> starts(static_cast<std::size_t>(varCount));
        for (const ColumnLayout& column : layout_.columns()) {
            if (column.fixed) {
                continue;
            }
            const auto k = static_cast<std::size_t>(column.varIndex);
            // A NULL or empty value gets the same start as the next slot; the null mask tells NULL
            // and empty apart.
            starts[k] = static_cast<std::uint16_t>(row_.size());
            const std::vector<std::uint8_t>& data = varData_[k];
            if (column.definition.type != ColumnType::Memo || storage_[k] == Storage::Null) {
                row_.insert(row_.end(), data.begin(), data.end());
                continue;
            }
            std::uint8_t header[LongValueWriter::FieldHeaderSize] = {};
            if (storage_[k] == Storage::Inline) {
                // An inline memo keeps its byte length in the header with the top bit set, so 10
                // bytes give 0x8000000A.
                putU32(header, static_cast<std::uint32_t>(data.size()) | 0x80000000u);
                row_.insert(row_.end(), header, header + sizeof header);
                row_.insert(row_.end(), data.begin(), data.end());
            } else {
                // The bytes go to long-value pages, and header, filled by store, takes their place
                // in the row.
                longValues_.store(data.data(), data.size(), header);
                row_.insert(row_.end(), header, header + sizeof header);
            }
        }
        const std::size_t tail = row_.size();
        row_.resize(tail + 4 + 2 * static_cast<std::size_t>(varCount));
        std::uint8_t* at = row_.data() + tail;
        putU16(at, static_cast<std::uint32_t>(tail));
        at += 2;
        for (int k = varCount - 1; k >= 0; --k) {
            putU16(at, starts[static_cast<std::size_t>(k)]);
            at += 2;
        }
        putU16(at, static_cast<std::uint32_t>(varCount));
    }
    // The null mask always ends the row, even when there are no variable columns.
    row_.insert(row_.end(), nullMask_.begin(), nullMask_.end());
}

} // namespace kelvane::jet
