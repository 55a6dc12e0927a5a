#pragma once

#include "store/resultset.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvane {

class EngineImage;
class SqlStatement;

// One row of a running query, read in place by column position; valid only while the scan that
// hands it over runs. A NULL reads as 0 or as the empty text.
class RowView {
public:
    explicit RowView(sqlite3_stmt* statement)
        : statement_(statement) {}
    int columnCount() const;
    std::int64_t integer(int position) const;
    std::string_view utf8(int position) const;

private:
    sqlite3_stmt* statement_;
};

// The connection (ADOConn): opens Baza.mdb once, read-only, and loads its three tables into an
// in-memory SQLite database that then runs every query text of the program verbatim.
// The file is either a Jet 4.0 database (read with libmdb in the confined reader program, so that
// a damaged or hostile file cannot bring the program down) or an SQLite 3 database holding the same
// tables; the header tells them apart. The file itself is never written.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens and loads the file. Throws Error with a Russian message naming the file's absolute
    // path when the file is missing or is neither format. A table that is missing or malformed does
    // not fail the connection: its problem is kept and reported by tableProblem() and by every
    // query that reads it.
    void open(const QString& path);
    bool isOpen() const;
    // The absolute path of the file last opened or tried; empty before the first open.
    const QString& path() const { return path_; }
    // How long reading a Jet file may take before it is taken for damaged (60 s unless set).
    void setImportTimeout(std::chrono::milliseconds timeout) { importTimeout_ = timeout; }
    void close();

    // Empty when the table loaded, otherwise the message that opening it reports.
    QString tableProblem(const QString& table) const;

    // Runs a query text; `id1` binds the parameter :id1 when given. Throws Error on failure,
    // including "not open" when the connection is closed.
    ResultSet query(const QString& sql, std::optional<std::int64_t> id1 = std::nullopt) const;
    // Runs a query the same way and hands each row to `row` as it is stepped instead of fetching
    // the result; `row` returns false to stop. For reads of whole tables and of long texts.
    void scan(const QString& sql, std::optional<std::int64_t> id1,
              const std::function<bool(const RowView& row)>& row) const;

    sqlite3* engine() const { return engine_; }

private:
    void requireOpen() const;

    QString path_;
    sqlite3* engine_ = nullptr;
    // The tables of a Jet file as the reader program handed them over; engine_ reads them.
    std::unique_ptr<EngineImage> image_;
    std::chrono::milliseconds importTimeout_ = std::chrono::seconds(60);
    std::map<QString, QString> problems_;
    // Prepared statements by query text, with the names and kinds of their result columns and the
    // tables they read: the
    // routines run the same few texts over and over (the list query once per child), and
    // preparing costs more than running them.
    struct PreparedQuery {
        std::unique_ptr<SqlStatement> statement;
        std::vector<ResultSet::Column> columns; // without rows
        std::vector<QString> tables;            // the tables it reads, as the engine names them
        mutable int running = 0;                // runs under way (a scan's callback may query)
    };
    // Texts that name an id differ for every record, so the cache is emptied of the statements
    // not running whenever it holds this many: memory stays flat over any number of records.
    static constexpr std::size_t MaxPreparedQueries = 256;
    const PreparedQuery& prepared(const QString& sql) const;
    // The prepared statement of a query text, after refusing a text that reads a table that did
    // not load, or any text when the connection is closed.
    const PreparedQuery& readable(const QString& sql) const;
    // Binds :id1 and steps the statement, calling `row` for each row until it returns false; the
    // statement is left ready for its next run.
    static void run(const PreparedQuery& query, std::optional<std::int64_t> id1,
                    const std::function<bool(sqlite3_stmt*)>& row);
    mutable std::unordered_map<QString, PreparedQuery> statements_;
    // Where the engine's authorizer notes the tables read while a text is prepared; null otherwise.
    mutable std::vector<QString>* tablesBeingRead_ = nullptr;
};

} // namespace kelvane
