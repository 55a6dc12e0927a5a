/*
 * Builds a whole Jet file in memory from table definitions and saves it in one step at the end.
 * write checks table names, reserves each user table's definition page, writes its rows through
 * TableWriter, and then writes the catalog, whose rows list every table by definition page. Usage
 * maps are placed only after all rows exist. Each definition page is filled last, because it
 * records the row count and the map pointers. Any Error thrown before save leaves path untouched,
 * since nothing reaches the disk until then.
 */
#include "tools/jetwriter/databasewriter.h"

#include "store/error.h"
#include "tools/jetwriter/headerpage.h"
#include "tools/jetwriter/pagefile.h"
#include "tools/jetwriter/pageplacer.h"
#include "tools/jetwriter/tablelayout.h"
#include "tools/jetwriter/tablewriter.h"
#include "tools/jetwriter/usagemap.h"

#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace kelvane::jet {

static const QString CatalogName = QStringLiteral("MSysObjects");
// Readers look for the catalog's definition on page 2.
static constexpr std::uint32_t CatalogPage = 2;
// Parent of every table: the "Tables" container of Access files.
static constexpr std::int64_t TablesContainer = 0x0F000001;
static constexpr std::int64_t TableType = 1;
static constexpr std::int64_t SystemTableFlags = -0x7FFFFFFF - 1; // 0x80000000

namespace {

// A table after its rows are written: where its pages are and what its definition records.
struct WrittenTable {
    // Points into write's layouts vector, so it stays valid only while that vector does not
    // reallocate.
    const TableLayout* layout = nullptr;
    std::uint32_t definitionPage = 0;
    std::vector<std::uint32_t> dataPages;
    TableState state;
};

// Row numbers start at 1 and only label error messages; the returned state still lacks the
// usage-map pointers, which write fills in later.
WrittenTable writeRows(PageFile& file, const TableLayout& layout, std::uint32_t definitionPage,
                       const std::vector<std::vector<Value>>& rows) {
    TableWriter writer(file, layout, definitionPage);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        writer.writeRow(rows[r], r + 1);
    }
    WrittenTable written;
    written.layout = &layout;
    written.definitionPage = definitionPage;
    written.dataPages = writer.dataPages();
    written.state.rowCount = writer.rowCount();
    written.state.lastAutoNumber = writer.lastAutoNumber();
    return written;
}

// The order must match the six values of each catalog row built in write; LvProp is an Ole column,
// so it can only be NULL.
std::vector<ColumnDefinition> catalogColumns() {
    return {{QStringLiteral("Id"), ColumnType::Long, 255},
            {QStringLiteral("ParentId"), ColumnType::Long, 255},
            {QStringLiteral("Name"), ColumnType::Text, 255},
            {QStringLiteral("Type"), ColumnType::Integer, 255},
            {QStringLiteral("Flags"), ColumnType::Long, 255},
            {QStringLiteral("LvProp"), ColumnType::Ole, 255}};
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed or short
// write leaves an existing file as it was.
void save(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        throw Error(
            QStringLiteral("Не удалось создать файл «%1»: %2").arg(path, out.errorString()));
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (out.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !out.commit()) {
        throw Error(
            QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, out.errorString()));
    }
}

} // namespace

// Clamps to MaxInlineMap, so 10000 becomes 4075; the limit can be lowered but never raised above
// the default.
void DatabaseWriter::setInlineMapLimit(std::size_t bytes) {
    inlineMapLimit_ = std::min(bytes, MaxInlineMap);
}

void DatabaseWriter::write(const QString& path, const std::vector<TableDefinition>& tables) const {
    // Names are compared case-folded and the catalog's name is reserved from the start, so a user
    // table named "msysobjects" is rejected like a duplicate.
    QSet<QString> names{CatalogName.toCaseFolded()};
    // Written tables point into layouts: room for the catalog's layout keeps them valid.
    std::vector<TableLayout> layouts;
    layouts.reserve(tables.size() + 1);
    for (const TableDefinition& table : tables) {
        if (names.contains(table.name.toCaseFolded())) {
            throw Error(QStringLiteral("Таблица «%1» встречается дважды или совпадает по имени с "
                                       "системной")
                            .arg(table.name));
        }
        names.insert(table.name.toCaseFolded());
        layouts.emplace_back(table.name, table.columns, false);
    }

    PageFile file;
    // Pages are reserved in a fixed order: header, usage-map page, catalog definition. The third
    // must be CatalogPage, because the catalog rows and writeRows use that number directly.
    writeHeaderPage(file.page(file.addPage()));
    const std::uint32_t mapPage = file.addPage();
    file.addPage(); // the catalog's definition, filled in at the end

    std::vector<WrittenTable> written;
    std::vector<std::vector<Value>> catalogRows;
    // The catalog lists itself first, with the system flags. User tables follow with flags 0, and
    // each table's Id is its definition page.
    catalogRows.push_back({std::int64_t{CatalogPage}, TablesContainer, CatalogName, TableType,
                           SystemTableFlags, std::monostate{}});
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // The definition page is reserved before the table's data pages but is only filled at the
        // end.
        const std::uint32_t definitionPage = file.addPage();
        written.push_back(writeRows(file, layouts[t], definitionPage, tables[t].rows));
        catalogRows.push_back({std::int64_t{definitionPage}, TablesContainer, tables[t].name,
                               TableType, std::int64_t{0}, std::monostate{}});
    }
    // The catalog is laid out and written last, so its rows already hold every table's definition
    // page; its layout is marked as system.
    layouts.emplace_back(CatalogName, catalogColumns(), true);
    written.push_back(writeRows(file, layouts.back(), CatalogPage, catalogRows));

    // Usage-map records are placed as rows, starting on the page reserved after the header.
    PagePlacer maps(file, 0);
    maps.startOn(mapPage);
    for (WrittenTable& table : written) {
        const std::vector<std::uint8_t> used =
            buildUsageMap(file, table.dataPages, inlineMapLimit_);
        // Every free map is built from an empty page list.
        const std::vector<std::uint8_t> free = buildUsageMap(file, {}, inlineMapLimit_);
        table.state.usedMap = maps.place(used.data(), static_cast<int>(used.size())).pointer;
        table.state.freeMap = maps.place(free.data(), static_cast<int>(free.size())).pointer;
        // Definitions are written only now, once rowCount, lastAutoNumber and both map pointers
        // are known.
        table.layout->writeDefinition(file.page(table.definitionPage), table.state);
    }
    save(path, file.bytes());
}

} // namespace kelvane::jet
