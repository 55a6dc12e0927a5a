#pragma once

#include "store/foldedname.h"
#include "store/tablecursor.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace kelvane {

class Database;

// ADOTable1: the whole table konfigtree in table order, with locate by num, id or name, served
// from the engine without a copy of the table. Locating num or id reads the engine's index on
// that column; locating a name finds the first candidate row through a key of its case fold
// (built at the first such locate) and confirms it against the row. The change notification runs
// after open, first, next (unless the end flag was already set) and after every successful
// locate, also of the current row.
class KonfigTable : public TableCursor {
public:
    KonfigTable();

    // Opens over the loaded table; throws Error when the connection or the table is not usable.
    void open(const Database& database);

    struct LocateOptions {
        bool caseInsensitive = true;
        bool partialKey = false;
    };
    // column is "num", "id" or "name" (any case). Returns whether a row was found; on failure
    // nothing changes and no notification runs.
    bool locate(const QString& column, const QString& value, LocateOptions options);
    // locate on "num" or "id" with an integer value.
    bool locateInteger(const QString& column, std::int64_t value);

private:
    const QString& firstRowQuery(const QString& column) const;
    int findName(const QString& value, LocateOptions options);
    // Position of the first row from `from` on whose name meets `matches`, or -1.
    int firstNameFrom(int from, const std::function<bool(const QString& name)>& matches) const;

    FoldedNameIndex names_;
};

} // namespace kelvane
