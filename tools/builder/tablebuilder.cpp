/*
 * Turns a parsed configuration into the konfigtree, structura and prosedur tables. emptyTables
 * fixes the columns, taking konfigtree's from the shared konfig::Columns layout. buildTables then
 * has a RowWriter walk the tree in pre-order, adding one konfigtree row per node and one prosedur
 * row per procedure. Finally it stores the tree text as the single structura row. Row numbering
 * lives in the RowWriter, so one writer serves one whole tree.
 */
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "tools/builder/configuration.h"
#include "tools/builder/storedtree.h"

#include <iterator>
#include <limits>

namespace kelvane::builder {

namespace {

using jet::ColumnDefinition;
using jet::ColumnType;
using jet::Value;

// The group whose members each count column counts, colgraf .. colperer in order.
const char* const countedGroups[] = {
    "Графы",           "Значения", "Измерения", "Ресурсы",     "Реквизиты",
    "Табличные части", "Формы",    "Макеты",    "Перерасчеты",
};
// Only the count is checked; whether the order matches the count columns is not.
static_assert(std::size(countedGroups) == konfig::LastGroupCount - konfig::FirstGroupCount + 1);

const std::vector<QString>& groupNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> groups;
        for (const char* group : countedGroups)
            groups.push_back(QString::fromUtf8(group));
        return groups;
    }();
    return names;
}

// konfig::Storage::Ole, and any value outside the listed cases, maps to Ole.
ColumnType columnType(konfig::Storage storage) {
    switch (storage) {
    case konfig::Storage::AutoNumber:
        return ColumnType::AutoNumber;
    case konfig::Storage::Long:
        return ColumnType::Long;
    case konfig::Storage::Integer:
        return ColumnType::Integer;
    case konfig::Storage::Text:
        return ColumnType::Text;
    case konfig::Storage::Memo:
        return ColumnType::Memo;
    case konfig::Storage::Ole:
        break;
    }
    return ColumnType::Ole;
}

ColumnDefinition column(const char* name, ColumnType type) {
    return ColumnDefinition{QString::fromUtf8(name), type};
}

std::vector<ColumnDefinition> konfigtreeColumns() {
    std::vector<ColumnDefinition> columns;
    for (const konfig::Column& layout : konfig::Columns) {
        ColumnDefinition definition = column(layout.name, columnType(layout.storage));
        // Only Text columns carry a length limit; Memo and number columns have none.
        if (layout.storage == konfig::Storage::Text)
            definition.textLength = layout.textLength;
        columns.push_back(definition);
    }
    return columns;
}

// A konfigtree row before a node fills it: empty short texts, everything else NULL.
std::vector<Value> emptyKonfigRow() {
    std::vector<Value> row;
    for (const konfig::Column& layout : konfig::Columns)
        row.push_back(layout.storage == konfig::Storage::Text ? Value(QString()) : Value());
    return row;
}

// Counts the children of the first child named after the group; a node without such a child counts
// 0.
std::int64_t membersOf(const Node& node, const QString& group) {
    for (const Node& child : node.children) {
        if (child.name == group)
            return static_cast<std::int64_t>(child.children.size());
    }
    return 0;
}

std::size_t nodeCount(const Node& node) {
    std::size_t count = 1;
    for (const Node& child : node.children)
        count += nodeCount(child);
    return count;
}

// Appends the rows of a node and its subtree in pre-order.
class RowWriter {
public:
    explicit RowWriter(Tables& tables)
        : tables_(tables) {}

    void write(const Node& node, std::int64_t parentNum) {
        // The node is checked before a num is taken, so a rejected node uses up no number.
        check(node);
        // num is the pre-order index. For a root with children A (which has a child C) and B, nums
        // are 0, 1, 2, 3, ids are 1 to 4 and id_parent values are 0, 0, 1, 0. The root's 0 comes
        // from buildTables.
        const std::int64_t num = nextNum_++;
        const std::int64_t col1 =
            node.col1 >= 0 ? node.col1 : static_cast<std::int64_t>(node.children.size());
        // col1 must fit a 16-bit integer, so 32768 children with no explicit col1 throw.
        if (col1 > std::numeric_limits<std::int16_t>::max())
            throw Error(QStringLiteral("У узла «%1» %2 подчинённых: счётчик col1 не больше 32767")
                            .arg(node.name)
                            .arg(col1));
        // The empty row is built once and copied for each row, so untouched columns keep their
        // empty values.
        static const std::vector<Value> empty = emptyKonfigRow();
        std::vector<Value> row = empty;
        row[konfig::Id] = num + 1;
        row[konfig::Num] = num;
        row[konfig::IdParent] = parentNum;
        row[konfig::Name] = node.name;
        row[konfig::ImageIndex] = std::int64_t{node.imageIndex};
        row[konfig::Type] = node.type;
        row[konfig::Col1] = col1;
        // Each count column from colgraf onward gets the child count of the same-named group
        // child.
        for (std::size_t i = 0; i < std::size(countedGroups); ++i)
            row[konfig::FirstGroupCount + i] = membersOf(node, groupNames()[i]);
        row[konfig::ImageIndexType] = std::int64_t{node.imageIndexType};
        tables_.konfigtree.rows.push_back(std::move(row));

        std::int64_t ordinal = 1;
        for (const Procedure& procedure : node.procedures) {
            // ids run over all nodes in writing order; nomer restarts at 1 for each node, and
            // id_parent is the node's num.
            const std::int64_t id = static_cast<std::int64_t>(tables_.prosedur.rows.size()) + 1;
            tables_.prosedur.rows.push_back({id, num, ordinal++, procedure.name,
                                             QStringLiteral("МодульОбъекта"), procedure.kind});
        }
        // Children are written after the node's procedures, so prosedur ids also follow pre-order.
        for (const Node& child : node.children)
            write(child, num);
    }

private:
    static void check(const Node& node) {
        // Lengths are QString sizes, that is UTF-16 code units, and are compared with the column
        // limits.
        constexpr int NameLength = konfig::Columns[konfig::Name].textLength;
        constexpr int TypeLength = konfig::Columns[konfig::Type].textLength;
        if (node.name.size() > NameLength)
            throw Error(QStringLiteral("Имя узла длиннее %1 символов: «%2...»")
                            .arg(NameLength)
                            .arg(node.name.left(40)));
        if (node.type.size() > TypeLength)
            throw Error(QStringLiteral("Тип «%2» узла «%3» длиннее %1 символов")
                            .arg(TypeLength)
                            .arg(node.type, node.name));
    }

    Tables& tables_;
    std::int64_t nextNum_ = 0;
};

} // namespace

Tables emptyTables() {
    Tables tables;
    tables.konfigtree = {QStringLiteral("konfigtree"), konfigtreeColumns(), {}};
    tables.structura = {QStringLiteral("structura"),
                        {column("id", ColumnType::AutoNumber), column("tekst", ColumnType::Memo)},
                        {}};
    tables.prosedur = {QStringLiteral("prosedur"),
                       {column("id", ColumnType::AutoNumber), column("id_parent", ColumnType::Long),
                        column("nomer", ColumnType::Long), column("name", ColumnType::Text),
                        column("modul", ColumnType::Text), column("vid", ColumnType::Text)},
                       {}};
    return tables;
}

Tables buildTables(const Configuration& configuration) {
    Tables tables = emptyTables();
    // The exact node count is reserved, so the row pushes never reallocate.
    tables.konfigtree.rows.reserve(nodeCount(configuration.root));
    RowWriter(tables).write(configuration.root, 0);
    // The tree text is built from the same root, so structura lists exactly the nodes that
    // konfigtree holds.
    tables.structura.rows.push_back({std::int64_t{1}, storedTreeText(configuration.root)});
    return tables;
}

} // namespace kelvane::builder
