#include "navigation/findindex.h"

#include "navigation/namefold.h"
#include "store/database.h"
#include "store/error.h"
#include "store/konfigcolumns.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>

namespace kelvane {

namespace {

// Deeper chains than this are taken for a loop in the parent links and cut.
constexpr int MaxPathDepth = 256;

// Appends a folded name as key bytes: ASCII in one byte (controls read as blanks), а..я in one
// byte 0xE0..0xFF as in Windows-1251, and every other UTF-16 unit in three, a lead byte 0xC0..0xCF
// and two trailing bytes 0x80..0xBF. A trailing byte never begins a character, so a match of a
// typed text's key starts and ends on whole characters; Russian names take one byte a letter.
void appendKey(std::string& key, QStringView folded) {
    for (const QChar c : folded) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            key.push_back(static_cast<char>(unit < 0x20 ? 0x20 : unit));
        } else if (unit >= 0x0430 && unit <= 0x044F) {
            key.push_back(static_cast<char>(0xE0 + (unit - 0x0430)));
        } else {
            key.push_back(static_cast<char>(0xC0 | (unit >> 12)));
            key.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            key.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
}

std::uint32_t checkedSize(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw Error(QStringLiteral("Слишком много имён для поиска"));
    return static_cast<std::uint32_t>(size);
}

} // namespace

FindIndex::FindIndex(std::vector<Record> records, std::vector<Procedure> procedures) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.num < b.num; });
    std::stable_sort(
        procedures.begin(), procedures.end(),
        [](const Procedure& a, const Procedure& b) { return a.objectNum < b.objectNum; });
    entries_.reserve(records.size() + procedures.size());
    keyAt_.reserve(records.size() + procedures.size() + 1);

    const auto add = [this](const QString& name, std::int32_t num, std::int32_t idParent,
                            std::int32_t imageIndex, Kind kind) {
        const QByteArray utf8 = name.toUtf8();
        entries_.push_back({checkedSize(names_.size()), checkedSize(utf8.size()), num, idParent,
                            imageIndex, kind});
        names_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        keyAt_.push_back(checkedSize(keys_.size()));
        appendKey(keys_, foldName(name));
        keys_.push_back('\0');
    };
    // Tree order: rows by num, each object's procedures right after the object.
    auto procedure = procedures.begin();
    const auto addProceduresBefore = [&](std::int64_t num) {
        for (; procedure != procedures.end() && procedure->objectNum < num; ++procedure)
            add(procedure->name, procedure->objectNum, 0, -1,
                procedure->function ? Kind::Function : Kind::Procedure);
    };
    for (const Record& record : records) {
        addProceduresBefore(record.num);
        recordsByNum_.emplace_back(record.num, size());
        add(record.name, record.num, record.idParent, record.imageIndex, Kind::Record);
        addProceduresBefore(std::int64_t{record.num} + 1);
    }
    addProceduresBefore(std::numeric_limits<std::int64_t>::max());
    keyAt_.push_back(checkedSize(keys_.size()));
    for (const char byte : keys_)
        ++byteCount_[static_cast<unsigned char>(byte)];
}

FindIndex FindIndex::read(const Database& database) {
    std::vector<Record> records;
    try {
        const ResultSet rows = database.query(
            QStringLiteral("SELECT num, id_parent, name, imageindex FROM konfigtree"));
        records.reserve(static_cast<std::size_t>(rows.rowCount()));
        for (int row = 0; row < rows.rowCount(); ++row)
            records.push_back({static_cast<std::int32_t>(rows.integer(row, 0)),
                               static_cast<std::int32_t>(rows.integer(row, 1)), rows.text(row, 2),
                               static_cast<std::int32_t>(rows.integer(row, 3))});
    } catch (const Error&) {
        records.clear();
    }
    std::vector<Procedure> procedures;
    try {
        const ResultSet rows =
            database.query(QStringLiteral("SELECT * FROM prosedur ORDER BY prosedur.id;"));
        procedures.reserve(static_cast<std::size_t>(rows.rowCount()));
        const QString function = QStringLiteral("Функция");
        for (int row = 0; row < rows.rowCount(); ++row)
            procedures.push_back({static_cast<std::int32_t>(rows.integer(row, prosedur::IdParent)),
                                  rows.text(row, prosedur::Name),
                                  rows.text(row, prosedur::Kind) == function});
    } catch (const Error&) {
        procedures.clear();
    }
    return FindIndex(std::move(records), std::move(procedures));
}

FindIndex::Result FindIndex::search(const QString& text, int limit) const {
    Result result;
    std::string needle;
    appendKey(needle, foldName(text.trimmed()));
    if (needle.empty() || entries_.empty())
        return result;
    const std::size_t cap = static_cast<std::size_t>(std::max(limit, 0));
    std::vector<int> exact;
    std::vector<int> prefix;
    std::vector<int> substring;

    // Candidates are found by the needle's rarest byte, with memchr; each is then compared whole.
    const char* const keys = keys_.data();
    const char* const end = keys + keys_.size();
    const std::size_t size = needle.size();
    const std::size_t anchor = static_cast<std::size_t>(
        std::min_element(needle.begin(), needle.end(),
                         [this](char a, char b) {
                             return byteCount_[static_cast<unsigned char>(a)] <
                                    byteCount_[static_cast<unsigned char>(b)];
                         }) -
        needle.begin());
    const auto find = [&](const char* from) {
        while (static_cast<std::size_t>(end - from) >= size) {
            const void* anchored = std::memchr(from + anchor, needle[anchor],
                                               static_cast<std::size_t>(end - from) - size + 1);
            if (!anchored)
                break;
            const char* candidate = static_cast<const char*>(anchored) - anchor;
            if (std::memcmp(candidate, needle.data(), size) == 0)
                return candidate;
            from = candidate + 1;
        }
        return end;
    };
    // One pass: each hit is the first in its entry (the search goes on after the entry's end), so
    // it is a prefix exactly when it lies at the entry's start.
    std::size_t entry = 0;
    for (const char* from = keys;;) {
        const char* const hit = find(from);
        if (hit == end)
            break;
        const auto at = static_cast<std::uint32_t>(hit - keys);
        while (keyAt_[entry + 1] <= at)
            ++entry;
        const std::uint32_t start = keyAt_[entry];
        const std::uint32_t length = keyAt_[entry + 1] - start - 1;
        std::vector<int>& rank = at != start ? substring : length == needle.size() ? exact : prefix;
        if (rank.size() < cap)
            rank.push_back(static_cast<int>(entry));
        ++result.total;
        from = keys + keyAt_[++entry];
    }

    result.entries = std::move(exact);
    for (const std::vector<int>* rank : {&prefix, &substring})
        result.entries.insert(result.entries.end(), rank->begin(), rank->end());
    if (result.entries.size() > cap)
        result.entries.resize(cap);
    return result;
}

QString FindIndex::name(int entry) const {
    const Entry& e = at(entry);
    return QString::fromUtf8(names_.data() + e.nameAt, static_cast<qsizetype>(e.nameSize));
}

int FindIndex::recordOfNum(std::int32_t num) const {
    const auto found = std::lower_bound(recordsByNum_.begin(), recordsByNum_.end(),
                                        std::pair<std::int32_t, int>(num, -1));
    return found != recordsByNum_.end() && found->first == num ? found->second : -1;
}

QString FindIndex::path(int entry) const {
    int record = at(entry).kind == Kind::Record ? entry : recordOfNum(at(entry).num);
    QStringList names;
    for (int depth = 0; record >= 0 && depth < MaxPathDepth; ++depth) {
        const Entry& e = at(record);
        names.prepend(name(record));
        // The root (num 0) and the rows below it (id_parent 0) head the path.
        if (e.num == 0 || e.idParent == 0)
            break;
        record = recordOfNum(e.idParent);
    }
    return names.join(QStringLiteral(" -> "));
}

} // namespace kelvane
