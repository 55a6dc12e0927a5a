#pragma once

#include "store/tablesource.h"

#include <QStringList>
#include <map>
#include <vector>

struct sqlite3;

namespace kelvane {

// Copies the tables structura, konfigtree and prosedur (in that order) from a source file into the
// in-memory engine, each in stored row order, inside one transaction, after checking their
// columns. Only the columns that the program reads are filled; the others keep their place and
// stay NULL. A table that fails its checks is created empty with only the columns the query texts
// name, and its Russian message is kept.
class ConfigurationLoader {
public:
    ConfigurationLoader(TableSource& source, sqlite3* engine);

    // Returns the problem of each table that did not load, keyed by its lowercase name.
    std::map<QString, QString> load();

    // The tables that load() makes, each with its indexes (the columns of each, in key order), and
    // the indexes' names.
    using Indexes = std::vector<QStringList>;
    static std::map<QString, Indexes> indexedColumns();
    static QString indexName(const QString& table, const QStringList& columns);

private:
    struct Target {
        QString table;                     // name in the engine
        QString sourceTable;               // name in the source
        std::vector<SourceColumn> columns; // source columns, by position
        std::vector<int> loaded;           // positions whose content is copied
    };

    Target checkKonfigtree(const QString& sourceTable) const;
    Target checkStructura(const QString& sourceTable) const;
    Target checkProsedur(const QString& sourceTable) const;
    void copy(const Target& target);

    TableSource& source_;
    sqlite3* engine_;
};

} // namespace kelvane
