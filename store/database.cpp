/*
 * Opens a database file into an in-memory SQLite engine and runs query texts against it through a
 * cache of prepared statements. open() picks the import by the file header: a Jet file goes
 * through the isolated reader and its mapped image, an SQLite file through SqliteReader and
 * ConfigurationLoader, and the per-table problems either returns are kept. prepared() compiles a
 * text once, letting the engine's authorizer record which tables it reads, and readable() refuses
 * any text that reads a table with a problem. run() binds :id1, steps and rewinds; query() copies
 * rows into a ResultSet while scan() hands out live rows.
 */
#include "store/database.h"

#include "store/configurationloader.h"
#include "store/error.h"
#include "store/fileformat.h"
#include "store/isolatedimport.h"
#include "store/jetpagecheck.h"
#include "store/russiancollation.h"
#include "store/sqlitereader.h"
#include "store/sqlstatement.h"

#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace kelvane {

namespace {

// Notes every table that a statement being prepared reads, lowercase, in the list the user data
// points to when there is one; allows everything.
int noteReadTable(void* tablesBeingRead, int action, const char* table, const char*, const char*,
                  const char*) {
    // The user data is the address of tablesBeingRead_, which is null outside prepared(); reading
    // through it on each call lets one authorizer note into a different list for each statement.
    auto* const tables = *static_cast<std::vector<QString>**>(tablesBeingRead);
    if (action == SQLITE_READ && table && tables) {
        auto& names = *tables;
        const QString name = QString::fromUtf8(table).toLower();
        // Each table is noted once, in the order the engine first reports reading it.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return SQLITE_OK;
}

} // namespace

Database::Database() = default;

Database::~Database() {
    close();
}

void Database::open(const QString& file) {
    // Closing first leaves the object closed if this open fails; path_ is set before anything can
    // throw, so path() names the file tried.
    close();
    path_ = QFileInfo(file).absoluteFilePath();
    const QString& path = path_;
    const FileFormat format = detectFileFormat(path);
    sqlite3* engine = nullptr;
    // The connection is never used by two threads at once, so it takes no lock per call (a fetch
    // makes a call or two for each field).
    if (sqlite3_open_v2(":memory:", &engine,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(engine);
        throw Error(QStringLiteral("Не удалось создать рабочую базу данных в памяти"));
    }
    // The image lives beside engine_ because on the Jet path the engine reads straight from the
    // memory it maps.
    auto image = std::make_unique<EngineImage>();
    try {
        registerRussianCollation(engine);
        if (format == FileFormat::Jet4) {
            checkJetPages(path);
            problems_ = importIsolated(path, engine, importTimeout_, *image);
        } else {
            SqliteReader reader(path);
            problems_ = ConfigurationLoader(reader, engine).load();
        }
    } catch (...) {
        // A failed load closes the half-built engine; engine_ stays null, so isOpen() reports
        // false.
        sqlite3_close(engine);
        throw;
    }
    // Installed once: setting an authorizer expires every prepared statement.
    sqlite3_set_authorizer(engine, noteReadTable, &tablesBeingRead_);
    engine_ = engine;
    image_ = std::move(image);
}

bool Database::isOpen() const {
    return engine_ != nullptr;
}

void Database::close() {
    // Statements are finalized before the engine they belong to is closed, and the image is
    // released only after the engine can no longer read it.
    statements_.clear();
    sqlite3_close(engine_);
    engine_ = nullptr;
    image_.reset();
    problems_.clear();
}

QString Database::tableProblem(const QString& table) const {
    // Problems are keyed in lowercase, so a table name is found in any letter case.
    const auto found = problems_.find(table.toLower());
    return found == problems_.end() ? QString() : found->second;
}

void Database::requireOpen() const {
    if (!engine_)
        throw Error(QStringLiteral("ADOConn: операция невозможна, соединение с базой данных не "
                                   "открыто"));
}

const Database::PreparedQuery& Database::prepared(const QString& sql) const {
    auto found = statements_.find(sql);
    if (found != statements_.end())
        return found->second;
    // Only statements with no run under way are dropped, so one used by an outer scan survives;
    // unordered_map erase leaves references to the remaining entries valid.
    if (statements_.size() >= MaxPreparedQueries)
        std::erase_if(statements_, [](const auto& entry) { return entry.second.running == 0; });
    // The engine itself tells which tables the text reads, while it compiles it.
    PreparedQuery query;
    // NotingOff sets the pointer back to null on every exit, including a throw while compiling, so
    // no later compile notes into a destroyed list.
    tablesBeingRead_ = &query.tables;
    struct NotingOff {
        std::vector<QString>*& tables;
        ~NotingOff() { tables = nullptr; }
    } notingOff{tablesBeingRead_};
    query.statement = std::make_unique<SqlStatement>(engine_, sql);
    sqlite3_stmt* stmt = query.statement->get();
    const int count = sqlite3_column_count(stmt);
    query.columns.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ResultSet::Column& column = query.columns[static_cast<std::size_t>(i)];
        column.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* declared = sqlite3_column_decltype(stmt, i);
        // A declared type starting with INT in any case (INTEGER, int) reads as Integer;
        // expression columns have no declared type and read as Text.
        column.kind = declared && QByteArray(declared).toUpper().startsWith("INT")
                          ? ResultSet::Kind::Integer
                          : ResultSet::Kind::Text;
    }
    // The returned reference stays valid through later insertions, since rehashing an
    // unordered_map does not move its elements.
    return statements_.emplace(sql, std::move(query)).first->second;
}

void Database::run(const PreparedQuery& query, std::optional<std::int64_t> id1,
                   const std::function<bool(sqlite3_stmt*)>& row) {
    SqlStatement& statement = *query.statement;
    sqlite3_stmt* stmt = statement.get();
    // Leaves the statement ready for its next run, also when stepping throws.
    ++query.running;
    struct Rewind {
        sqlite3_stmt* stmt;
        int& running;
        ~Rewind() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            --running;
        }
    } rewind{stmt, query.running};
    if (id1) {
        const int parameter = sqlite3_bind_parameter_index(stmt, ":id1");
        // A text without :id1 ignores the given id instead of failing.
        if (parameter > 0)
            sqlite3_bind_int64(stmt, parameter, *id1);
    }
    while (statement.step())
        if (!row(stmt))
            break;
}

const Database::PreparedQuery& Database::readable(const QString& sql) const {
    requireOpen();
    const PreparedQuery& entry = prepared(sql);
    // The first table that has a problem decides the error, thrown with its stored message.
    for (const QString& table : entry.tables)
        if (const auto problem = problems_.find(table); problem != problems_.end())
            throw Error(problem->second);
    return entry;
}

ResultSet Database::query(const QString& sql, std::optional<std::int64_t> id1) const {
    const PreparedQuery& entry = readable(sql);
    // The cached columns hold no rows, so a copy receives the values and the cache entry stays
    // empty.
    std::vector<ResultSet::Column> columns = entry.columns;
    const int count = static_cast<int>(columns.size());
    int rows = 0;
    run(entry, id1, [&](sqlite3_stmt* stmt) {
        for (int i = 0; i < count; ++i) {
            ResultSet::Column& column = columns[static_cast<std::size_t>(i)];
            if (column.kind == ResultSet::Kind::Integer) {
                column.integers.push_back(sqlite3_column_int64(stmt, i));
            } else {
                column.appendText(RowView(stmt).utf8(i));
            }
        }
        ++rows;
        return true;
    });
    return ResultSet(std::move(columns), rows);
}

void Database::scan(const QString& sql, std::optional<std::int64_t> id1,
                    const std::function<bool(const RowView&)>& row) const {
    run(readable(sql), id1, [&row](sqlite3_stmt* stmt) { return row(RowView(stmt)); });
}

int RowView::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::int64_t RowView::integer(int position) const {
    return sqlite3_column_int64(statement_, position);
}

std::string_view RowView::utf8(int position) const {
    // The text is taken before its byte count, so the count measures the UTF-8 form just produced;
    // a NULL gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, position));
    return text ? std::string_view(
                      text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, position)))
                : std::string_view();
}

} // namespace kelvane
