/*
 * Turns fixture rows into the builder's konfigtree, structura and prosedur tables and writes them
 * as an SQLite file. Each konfigtree row becomes a vector as wide as the konfig columns, filled by
 * column position; the unset positions keep an empty value. structura gets one row with id 1 and
 * the given tree text. Each prosedur row fills positions 0, 1, 3 and 5 and leaves the other two
 * empty.
 */
#include "tests/store/bazafixture.h"

#include "store/konfigcolumns.h"

namespace kelvane::test {

namespace {

// An empty optional gives the empty value, which stands for NULL. An int is widened to
// std::int64_t, the type used for every integer in these tables. Any other type is passed through
// unchanged.
template <typename T> jet::Value orNull(const std::optional<T>& value) {
    if (!value)
        return {};
    if constexpr (std::is_same_v<T, int>)
        return std::int64_t{*value};
    else
        return *value;
}

} // namespace

builder::Tables bazaTables(const std::vector<KonfigRow>& konfig, const QString& structuraText,
                           const std::vector<ProsedurRow>& prosedur) {
    builder::Tables tables = builder::emptyTables();
    for (std::size_t i = 0; i < konfig.size(); ++i) {
        const KonfigRow& row = konfig[i];
        std::vector<jet::Value> values(konfig::ColumnCount);
        // Without an explicit id, a row takes its 1-based position: the third row gets id 3.
        values[konfig::Id] = std::int64_t{row.id.value_or(static_cast<int>(i) + 1)};
        values[konfig::Num] = std::int64_t{row.num};
        values[konfig::IdParent] = std::int64_t{row.idParent};
        values[konfig::Name] = orNull(row.name);
        values[konfig::ImageIndex] = std::int64_t{row.imageIndex};
        values[konfig::Type] = row.type;
        // Every row gets the same module text, so a test can see that memo content is not loaded
        // even though it is stored.
        values[konfig::ModText] = QStringLiteral("module text");
        values[konfig::Col1] = orNull(row.col1);
        values[konfig::ImageIndexType] = std::int64_t{row.imageIndexType};
        tables.konfigtree.rows.push_back(std::move(values));
    }
    tables.structura.rows.push_back({std::int64_t{1}, structuraText});
    for (const ProsedurRow& row : prosedur)
        tables.prosedur.rows.push_back(
            {std::int64_t{row.id}, std::int64_t{row.idParent}, {}, row.name, {}, row.kind});
    return tables;
}

void writeSqliteBaza(const QString& path, const std::vector<KonfigRow>& konfig,
                     const QString& structuraText, const std::vector<ProsedurRow>& prosedur) {
    builder::writeTables(path, bazaTables(konfig, structuraText, prosedur).all(),
                         builder::Format::Sqlite);
}

} // namespace kelvane::test
