#pragma once

#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvane {

// Keys of names compared ignoring letter case: two names are equal ignoring case when their case
// folds (QString::toCaseFolded) are equal, and such names have equal keys (a 64-bit hash of the
// fold). Different names may share a key, so a key only finds candidates.
std::uint64_t foldedNameKey(QStringView name);
// The key of the name with these UTF-8 bytes, equal to the key of QString::fromUtf8(utf8); Latin
// and Cyrillic names are folded straight from their bytes.
std::uint64_t foldedNameKey(std::string_view utf8);

// For each key of the names of a table, the position of the first row that has it.
class FoldedNameIndex {
public:
    // Built by adding every name in table order, then finishing.
    void add(std::string_view name);
    void finish();
    bool isBuilt() const { return built_; }
    void clear();

    // Position of the first row whose name has this key, or -1.
    int firstRow(std::uint64_t key) const;

private:
    struct Entry {
        std::uint64_t key;
        int row;
    };

    std::vector<Entry> entries_; // sorted by key, one per key
    bool built_ = false;
};

} // namespace kelvane
