#include "store/konfigtable.h"

#include "store/database.h"
#include "store/error.h"

namespace kelvane {

namespace {

const QString FirstByNum =
    QStringLiteral("SELECT rowid FROM konfigtree WHERE num=:id1 ORDER BY rowid LIMIT 1");
const QString FirstById =
    QStringLiteral("SELECT rowid FROM konfigtree WHERE id=:id1 ORDER BY rowid LIMIT 1");
const QString NamesInOrder = QStringLiteral("SELECT name FROM konfigtree ORDER BY rowid");
const QString NamesFrom =
    QStringLiteral("SELECT rowid, name FROM konfigtree WHERE rowid>:id1 ORDER BY rowid");

// Null-safe prefix test (QString::startsWith says no for a null text and an empty prefix).
bool hasPrefix(const QString& text, const QString& prefix) {
    return text.size() >= prefix.size() && QStringView(text).left(prefix.size()) == prefix;
}

} // namespace

KonfigTable::KonfigTable()
    : TableCursor(QStringLiteral("ADOTable1"), QStringLiteral("konfigtree")) {}

void KonfigTable::open(const Database& database) {
    names_.clear();
    TableCursor::open(database);
}

bool KonfigTable::locate(const QString& column, const QString& value, LocateOptions options) {
    requireOpen();
    if (column.compare(QLatin1String("name"), Qt::CaseInsensitive) != 0) {
        bool ok = false;
        const qlonglong key = value.trimmed().toLongLong(&ok);
        if (!ok) {
            firstRowQuery(column); // an unknown column is an error even with a bad value
            return false;
        }
        return locateInteger(column, key);
    }
    const int row = findName(value, options);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

const QString& KonfigTable::firstRowQuery(const QString& column) const {
    if (column.compare(QLatin1String("num"), Qt::CaseInsensitive) == 0)
        return FirstByNum;
    if (column.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
        return FirstById;
    throw Error(QStringLiteral("ADOTable1: поиск по полю «%1» не поддерживается").arg(column));
}

bool KonfigTable::locateInteger(const QString& column, std::int64_t value) {
    requireOpen();
    int row = -1;
    database().scan(firstRowQuery(column), value, [&row](const RowView& found) {
        row = static_cast<int>(found.integer(0) - 1);
        return false;
    });
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

int KonfigTable::firstNameFrom(int from,
                               const std::function<bool(const QString& name)>& matches) const {
    int row = -1;
    database().scan(NamesFrom, from, [&](const RowView& found) {
        const std::string_view name = found.utf8(1);
        if (!matches(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
            return true;
        row = static_cast<int>(found.integer(0) - 1);
        return false;
    });
    return row;
}

int KonfigTable::findName(const QString& value, LocateOptions options) {
    const QString folded = value.toCaseFolded();
    if (options.partialKey && !value.isEmpty()) {
        // A prefix has no key of its own: the names are read in table order.
        return firstNameFrom(0, [&](const QString& name) {
            return options.caseInsensitive ? hasPrefix(name.toCaseFolded(), folded)
                                           : hasPrefix(name, value);
        });
    }
    if (!names_.isBuilt()) {
        try {
            database().scan(NamesInOrder, std::nullopt, [this](const RowView& row) {
                names_.add(row.utf8(0));
                return true;
            });
        } catch (...) {
            names_.clear();
            throw;
        }
        names_.finish();
    }
    // No row before the first one with the value's key can match, ignoring case or not; from
    // there on the names are compared (the first one matches unless two folds share a key).
    const int candidate = names_.firstRow(foldedNameKey(value));
    if (candidate < 0)
        return -1;
    return firstNameFrom(candidate, [&](const QString& name) {
        return options.caseInsensitive ? name.toCaseFolded() == folded : name == value;
    });
}

} // namespace kelvane
