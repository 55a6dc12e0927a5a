/*
 * Stores query results column by column and converts fields only on access: integer columns to
 * decimal text, text columns parsed as integers, and UTF-8 to QString when a field is read.
 */
#include "store/resultset.h"

#include "store/error.h"

namespace kelvane {

void ResultSet::Column::appendText(std::string_view text) {
    // An empty text adds no bytes but still records its end, so row r always has textEnds[r]; only
    // a view without data marks a NULL, so an empty text with data stays an empty text.
    if (!text.empty())
        utf8.append(text);
    textEnds.push_back(utf8.size());
    textNull.push_back(text.data() == nullptr);
}

std::string_view ResultSet::Column::textAt(std::size_t row) const {
    // at() throws for a row past the end before textNull is indexed.
    const std::size_t end = textEnds.at(row);
    if (textNull[row])
        return {};
    // With textEnds {3, 3, 8}, row 0 spans bytes 0 to 3, row 1 is empty and row 2 spans bytes 3 to
    // 8.
    const std::size_t start = row == 0 ? 0 : textEnds[row - 1];
    return std::string_view(utf8.data() + start, end - start);
}

ResultSet::ResultSet(std::vector<Column> columns, int rowCount)
    : columns_(std::move(columns))
    , rowCount_(rowCount) {}

const ResultSet::Column& ResultSet::column(int position) const {
    if (position < 0 || position >= columnCount())
        throw Error(QStringLiteral("Поле с номером %1 не существует").arg(position));
    return columns_[static_cast<std::size_t>(position)];
}

int ResultSet::columnPosition(const QString& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[static_cast<std::size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::int64_t ResultSet::integer(int row, int position) const {
    const Column& c = column(position);
    const auto r = static_cast<std::size_t>(row);
    if (c.kind == Kind::Integer)
        return c.integers.at(r);
    const QString value = text(row, position);
    // An empty or NULL text reads as 0; otherwise surrounding spaces are dropped, so " 42 " gives
    // 42.
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong result = value.trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(value));
    return result;
}

QString ResultSet::text(int row, int position) const {
    const Column& c = column(position);
    const auto r = static_cast<std::size_t>(row);
    if (c.kind == Kind::Integer)
        return QString::number(c.integers.at(r));
    const std::string_view text = c.textAt(r);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kelvane
