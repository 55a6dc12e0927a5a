#include "store/configurationloader.h"

#include "store/error.h"
#include "store/konfigcolumns.h"
#include "store/russiancollation.h"
#include "store/sqlstatement.h"

#include <QStringList>
#include <algorithm>
#include <malloc.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <variant>

namespace kelvane {

namespace {

using Kind = SourceColumn::Kind;

// The kind a source column of the layout must have (Text stands for Text or Memo).
Kind kindOf(konfig::Storage storage) {
    switch (storage) {
    case konfig::Storage::AutoNumber:
    case konfig::Storage::Long:
    case konfig::Storage::Integer:
        return Kind::Integer;
    case konfig::Storage::Text:
    case konfig::Storage::Memo:
        return Kind::Text;
    case konfig::Storage::Ole:
        break;
    }
    return Kind::Binary;
}

// Columns that the query texts name, so their names must match as well as their kinds.
constexpr const char* QueryColumns[] = {"id", "num", "id_parent", "name"};

bool namedByQueries(const QString& name) {
    return std::any_of(std::begin(QueryColumns), std::end(QueryColumns),
                       [&name](const char* column) { return name == QLatin1String(column); });
}

// An empty table in place of one that failed, with the columns the query texts name: the query
// texts over it still compile, so that the engine can tell which tables a query reads.
void createStandIn(sqlite3* engine, const QString& table) {
    QStringList columns;
    for (const char* column : QueryColumns)
        columns << QString::fromLatin1(column);
    executeSql(
        engine,
        QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QLatin1String(", "))));
}

bool sameKind(Kind expected, const SourceColumn& column) {
    if (expected == Kind::Text)
        return column.isText();
    return column.kind == expected;
}

QString kindWord(Kind kind) {
    switch (kind) {
    case Kind::Integer:
        return QStringLiteral("целочисленным");
    case Kind::Binary:
        return QStringLiteral("двоичным (объект OLE)");
    default:
        return QStringLiteral("текстовым");
    }
}

[[noreturn]] void wrongKind(const QString& table, const QString& column, int position,
                            Kind expected) {
    throw Error(QStringLiteral("Столбец %1.%2 (номер %3) должен быть %4")
                    .arg(table, column)
                    .arg(position)
                    .arg(kindWord(expected)));
}

[[noreturn]] void missingColumn(const QString& table, const QString& column, int position) {
    throw Error(
        QStringLiteral("В таблице %1 нет столбца %2 (номер %3)").arg(table, column).arg(position));
}

int positionOf(const std::vector<SourceColumn>& columns, const QString& name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Positions of the plain integer and text columns; memo and binary content is not copied.
std::vector<int> plainColumns(const std::vector<SourceColumn>& columns) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == Kind::Integer || columns[i].kind == Kind::Text)
            positions.push_back(static_cast<int>(i));
    return positions;
}

QString declaredType(const SourceColumn& column) {
    switch (column.kind) {
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Binary:
        return QStringLiteral("BLOB");
    default:
        if (column.name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("TEXT COLLATE %1").arg(QLatin1String(RussianCollationName));
        return QStringLiteral("TEXT");
    }
}

void bind(sqlite3_stmt* insert, int parameter, const SourceField& field) {
    switch (field.kind) {
    case SourceField::Kind::Null:
        sqlite3_bind_null(insert, parameter);
        break;
    case SourceField::Kind::Integer:
        sqlite3_bind_int64(insert, parameter, field.integer);
        break;
    case SourceField::Kind::Text:
        sqlite3_bind_text(insert, parameter, field.text.data(), static_cast<int>(field.text.size()),
                          SQLITE_STATIC);
        break;
    }
}

// Inserts the rows of one table in the order given. Rows are gathered and inserted several at a
// time by one statement, which spares the engine the work it does once per statement; their texts
// are copied until then. A row with a long text (a memo) goes in alone, from the source's buffer.
class RowInserter {
public:
    RowInserter(sqlite3* engine, const QString& table, int columnCount, std::vector<int> loaded)
        : engine_(engine)
        , table_(table)
        , columnCount_(columnCount)
        , loaded_(std::move(loaded)) {
        const int parameters = sqlite3_limit(engine, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
        groupRows_ = std::clamp(parameters / std::max(columnCount, 1), 1, GroupRows);
        pending_.resize(static_cast<std::size_t>(groupRows_) * loaded_.size());
        texts_.resize(pending_.size());
    }

    void add(const std::vector<SourceField>& fields) {
        const bool longText = std::any_of(fields.begin(), fields.end(), [](const SourceField& f) {
            return f.text.size() > LongText;
        });
        if (longText) {
            insertPendingAlone();
            insert(single(), fields.data());
            return;
        }
        const std::size_t first = static_cast<std::size_t>(rows_) * loaded_.size();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            SourceField& kept = pending_[first + i];
            kept = fields[i];
            if (kept.kind == SourceField::Kind::Text) {
                texts_[first + i].assign(kept.text);
                kept.text = texts_[first + i];
            }
        }
        if (++rows_ < groupRows_)
            return;
        if (!group_)
            group_ = prepare(groupRows_);
        for (int row = 0; row < rows_; ++row)
            bindRow(group_->get(), row, &pending_[static_cast<std::size_t>(row) * loaded_.size()]);
        run(*group_);
        rows_ = 0;
    }

    // Inserts the rows still gathered.
    void finish() { insertPendingAlone(); }

private:
    static constexpr int GroupRows = 32;
    static constexpr std::size_t LongText = 4096;

    std::unique_ptr<SqlStatement> prepare(int rows) const {
        const QString row = QLatin1Char('(') +
                            QStringList(columnCount_, QStringLiteral("?")).join(QLatin1Char(',')) +
                            QLatin1Char(')');
        return std::make_unique<SqlStatement>(
            engine_, QStringLiteral("INSERT INTO %1 VALUES %2")
                         .arg(table_, QStringList(rows, row).join(QLatin1Char(','))));
    }

    SqlStatement& single() {
        if (!single_)
            single_ = prepare(1);
        return *single_;
    }

    void bindRow(sqlite3_stmt* statement, int row, const SourceField* fields) const {
        for (std::size_t i = 0; i < loaded_.size(); ++i)
            bind(statement, row * columnCount_ + loaded_[i] + 1, fields[i]);
    }

    static void run(SqlStatement& statement) {
        statement.step();
        sqlite3_reset(statement.get());
    }

    void insert(SqlStatement& statement, const SourceField* fields) {
        bindRow(statement.get(), 0, fields);
        run(statement);
    }

    void insertPendingAlone() {
        for (int row = 0; row < rows_; ++row)
            insert(single(), &pending_[static_cast<std::size_t>(row) * loaded_.size()]);
        rows_ = 0;
    }

    sqlite3* engine_;
    QString table_;
    int columnCount_;
    std::vector<int> loaded_;
    int groupRows_ = 1;
    int rows_ = 0;                     // rows gathered
    std::vector<SourceField> pending_; // their fields, row after row
    std::vector<std::string> texts_;   // copies of their texts, which pending_ points into
    std::unique_ptr<SqlStatement> group_;
    std::unique_ptr<SqlStatement> single_;
};

} // namespace

ConfigurationLoader::ConfigurationLoader(TableSource& source, sqlite3* engine)
    : source_(source)
    , engine_(engine) {}

ConfigurationLoader::Target ConfigurationLoader::checkKonfigtree(const QString& sourceTable) const {
    const QString table = QStringLiteral("konfigtree");
    Target target{table, sourceTable, source_.columns(sourceTable), {}};
    const int count = static_cast<int>(target.columns.size());
    for (int position = 0; position < konfig::ColumnCount; ++position) {
        const konfig::Column& expected = konfig::Columns[position];
        const QString name = QLatin1String(expected.name);
        if (position >= count)
            missingColumn(table, name, position);
        const SourceColumn& column = target.columns[static_cast<std::size_t>(position)];
        if (namedByQueries(name) && column.name.compare(name, Qt::CaseInsensitive) != 0)
            missingColumn(table, name, position);
        const Kind kind = kindOf(expected.storage);
        if (!sameKind(kind, column))
            wrongKind(table, column.name, position, kind);
        if (expected.read)
            target.loaded.push_back(position);
    }
    if (count > konfig::ColumnCount)
        throw Error(QStringLiteral("В таблице konfigtree %1 столбцов, а должно быть %2")
                        .arg(count)
                        .arg(konfig::ColumnCount));
    return target;
}

ConfigurationLoader::Target ConfigurationLoader::checkStructura(const QString& sourceTable) const {
    const QString table = QStringLiteral("structura");
    Target target{table, sourceTable, source_.columns(sourceTable), {}};
    if (target.columns.size() < 2)
        throw Error(QStringLiteral("В таблице structura нет столбца с текстом дерева (номер 1)"));
    const SourceColumn& text = target.columns[1];
    if (!text.isText())
        wrongKind(table, text.name, 1, Kind::Text);
    target.loaded = plainColumns(target.columns);
    if (text.kind == Kind::Memo)
        target.loaded.insert(std::upper_bound(target.loaded.begin(), target.loaded.end(), 1), 1);
    return target;
}

ConfigurationLoader::Target ConfigurationLoader::checkProsedur(const QString& sourceTable) const {
    const QString table = QStringLiteral("prosedur");
    Target target{table, sourceTable, source_.columns(sourceTable), {}};
    for (const QString& name : {QStringLiteral("id"), QStringLiteral("id_parent")}) {
        const int position = positionOf(target.columns, name);
        if (position < 0)
            throw Error(QStringLiteral("В таблице prosedur нет столбца %1").arg(name));
        if (target.columns[static_cast<std::size_t>(position)].kind != Kind::Integer)
            wrongKind(table, name, position, Kind::Integer);
    }
    target.loaded = plainColumns(target.columns);
    return target;
}

void ConfigurationLoader::copy(const Target& target) {
    QStringList definitions;
    for (const SourceColumn& column : target.columns)
        definitions << quoteIdentifier(column.name) + QLatin1Char(' ') + declaredType(column);
    executeSql(engine_, QStringLiteral("CREATE TABLE %1 (%2)")
                            .arg(target.table, definitions.join(QLatin1String(", "))));
    RowInserter inserter(engine_, target.table, static_cast<int>(target.columns.size()),
                         target.loaded);
    source_.readRows(target.sourceTable, target.loaded,
                     [&](const std::vector<SourceField>& fields) { inserter.add(fields); });
    inserter.finish();
}

// The children of a node are read by id_parent in num order, so that index carries num too and
// the rows come out sorted.
std::map<QString, ConfigurationLoader::Indexes> ConfigurationLoader::indexedColumns() {
    return {
        {QStringLiteral("konfigtree"),
         {{QStringLiteral("num")},
          {QStringLiteral("id_parent"), QStringLiteral("num")},
          {QStringLiteral("id")}}},
        {QStringLiteral("structura"), {}},
        {QStringLiteral("prosedur"), {{QStringLiteral("id_parent")}}},
    };
}

QString ConfigurationLoader::indexName(const QString& table, const QStringList& columns) {
    return table + QLatin1Char('_') + columns.join(QLatin1Char('_'));
}

std::map<QString, QString> ConfigurationLoader::load() {
    using Check = Target (ConfigurationLoader::*)(const QString&) const;
    struct Step {
        QString table;
        Check check;
    };
    // The tree text first: while its long value goes in, it is held three times (as read, as the
    // engine's record and in its pages), which costs least while nothing else is loaded yet.
    const Step steps[] = {
        {QStringLiteral("structura"), &ConfigurationLoader::checkStructura},
        {QStringLiteral("konfigtree"), &ConfigurationLoader::checkKonfigtree},
        {QStringLiteral("prosedur"), &ConfigurationLoader::checkProsedur},
    };
    const std::map<QString, Indexes> indexed = indexedColumns();

    // Each table is checked, and its reading announced, before the indexes of the table before it
    // are built: the source reads it meanwhile. A table that fails its checks keeps its problem.
    std::vector<std::variant<Target, QString>> checked;
    const auto checkNext = [&] {
        const Step& step = steps[checked.size()];
        try {
            const std::optional<QString> sourceTable = source_.findTable(step.table);
            if (!sourceTable)
                throw Error(QStringLiteral("Таблица %1 не найдена в базе данных").arg(step.table));
            Target target = (this->*step.check)(*sourceTable);
            source_.expect(target.sourceTable, target.loaded);
            checked.emplace_back(std::move(target));
        } catch (const Error& error) {
            checked.emplace_back(error.message());
        }
    };

    std::map<QString, QString> problems;
    executeSql(engine_, QStringLiteral("BEGIN"));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (checked.size() == i)
            checkNext();
        executeSql(engine_, QStringLiteral("SAVEPOINT load_table"));
        try {
            if (const QString* problem = std::get_if<QString>(&checked[i]))
                throw Error(*problem);
            copy(std::get<Target>(checked[i]));
            if (i + 1 < std::size(steps))
                checkNext();
            for (const QStringList& columns : indexed.at(step.table)) {
                QStringList quoted;
                for (const QString& column : columns)
                    quoted << quoteIdentifier(column);
                executeSql(engine_, QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                                        .arg(indexName(step.table, columns), step.table,
                                             quoted.join(QLatin1String(", "))));
            }
            // Sorting for the indexes leaves freed memory between blocks still in use; it goes back
            // to the system before the next table, which may hold a long memo, comes in.
            malloc_trim(0);
            executeSql(engine_, QStringLiteral("RELEASE load_table"));
        } catch (const Error& error) {
            executeSql(engine_, QStringLiteral("ROLLBACK TO load_table"));
            executeSql(engine_, QStringLiteral("RELEASE load_table"));
            createStandIn(engine_, step.table);
            problems[step.table] = error.message();
        }
    }
    executeSql(engine_, QStringLiteral("COMMIT"));
    return problems;
}

} // namespace kelvane
