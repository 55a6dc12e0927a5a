#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// A fully fetched, immutable result of one query, stored by column. A column is either integer
// or text; a NULL is stored as 0 or as the empty text, which is how every reader sees it.
// Columns whose content is skipped at load time are text columns that are empty in every row.
// Texts are kept as the engine hands them over, UTF-8, and become QString only when a field is
// read: the routines read two of the twelve texts of a konfigtree row.
class ResultSet {
public:
    enum class Kind { Integer, Text };

    struct Column {
        QString name;
        Kind kind = Kind::Text;
        std::vector<std::int64_t> integers; // used when kind == Integer
        // Used when kind == Text: the rows' UTF-8 texts one after another in one buffer; row r
        // ends at textEnds[r] and starts where row r - 1 ends. textNull[r] tells a NULL, which
        // reads as the null QString, from an empty text.
        std::string utf8;
        std::vector<std::size_t> textEnds;
        std::vector<bool> textNull;

        // Appends a row's text; a view without data (std::string_view()) is a NULL.
        void appendText(std::string_view text);
        // The UTF-8 text of row `row`, without data for a NULL; throws std::out_of_range past the
        // last row.
        std::string_view textAt(std::size_t row) const;
    };

    ResultSet() = default;
    explicit ResultSet(std::vector<Column> columns, int rowCount);

    int rowCount() const { return rowCount_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const Column& column(int position) const;
    // Position of the column with that name (case-insensitive), or -1.
    int columnPosition(const QString& name) const;

    // Field access by row and column position. An integer column read as text gives its decimal
    // text; a text column read as integer must hold a decimal integer, otherwise Error.
    std::int64_t integer(int row, int position) const;
    QString text(int row, int position) const;

private:
    std::vector<Column> columns_;
    int rowCount_ = 0;
};

} // namespace kelvane
