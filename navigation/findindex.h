#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvane {

class Database;

// What "Найти…" searches: the names of every konfigtree row and of every procedure and function
// of prosedur, in tree order (rows by num, each object's procedures right after it in prosedur
// order). A search is a substring match on folded names (foldName) in one pass over one buffer of
// their keys, anchored on the typed text's rarest byte, ranked exact match, then prefix, then
// substring, each in tree order. A key holds ASCII and а..я in one byte each and every other
// character in three, in a form where no match can start inside a character (see findindex.cpp).
class FindIndex {
public:
    enum class Kind : std::uint8_t { Record, Procedure, Function };

    // A konfigtree row: num, id_parent (the parent's num), name, imageindex.
    struct Record {
        std::int32_t num = 0;
        std::int32_t idParent = 0;
        QString name;
        std::int32_t imageIndex = 0;
    };
    // A prosedur row: id_parent (the num of the object whose module it is), name, function or not.
    struct Procedure {
        std::int32_t objectNum = 0;
        QString name;
        bool function = false;
    };

    struct Result {
        int total = 0;            // every match
        std::vector<int> entries; // the first `limit` matches in rank order
    };

    FindIndex() = default;
    FindIndex(std::vector<Record> records, std::vector<Procedure> procedures);
    // Reads konfigtree and prosedur; a table that cannot be read contributes no entries.
    static FindIndex read(const Database& database);

    int size() const { return static_cast<int>(entries_.size()); }
    // An empty or blank text finds nothing.
    Result search(const QString& text, int limit = 1000) const;

    Kind kind(int entry) const { return at(entry).kind; }
    QString name(int entry) const;
    // Picture number of ImageList1 for a record; -1 for procedures and functions.
    int imageIndex(int entry) const { return at(entry).imageIndex; }
    // The tree node that opens the entry: the record's num, or the num of the procedure's object.
    std::int32_t num(int entry) const { return at(entry).num; }
    // Names from the level below the root down to the record ("Справочники -> Номенклатура");
    // for a procedure, the path of its object.
    QString path(int entry) const;

private:
    struct Entry {
        std::uint32_t nameAt; // into names_
        std::uint32_t nameSize;
        std::int32_t num;
        std::int32_t idParent; // records only
        std::int32_t imageIndex;
        Kind kind;
    };
    const Entry& at(int entry) const { return entries_.at(static_cast<std::size_t>(entry)); }
    int recordOfNum(std::int32_t num) const; // the first record with that num, or -1

    std::vector<Entry> entries_;
    std::string names_;                // UTF-8 names, back to back
    std::string keys_;                 // folded names as keys, each followed by '\0'
    std::vector<std::uint32_t> keyAt_; // start of each key in keys_, and keys_.size()
    std::vector<std::pair<std::int32_t, int>> recordsByNum_; // (num, entry), sorted
    std::array<std::uint32_t, 256> byteCount_{};             // how often each byte is in keys_
};

} // namespace kelvane
