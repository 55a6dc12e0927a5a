/*
 * Makes hash keys for matching names regardless of letter case: both overloads run FNV-1a over the
 * UTF-16 code units of the case fold, and the UTF-8 overload folds ASCII and two-byte Cyrillic
 * sequences straight from the bytes. FoldedNameIndex collects one key per row in table order, then
 * sorts and keeps the first row of each key, so firstRow() is a binary search over the result.
 */
#include "store/foldedname.h"

#include <QString>
#include <algorithm>
#include <array>

namespace kelvane {

namespace {

// FNV-1a over the UTF-16 code units of the fold.
constexpr std::uint64_t Basis = 14695981039346656037ull;
constexpr std::uint64_t Prime = 1099511628211ull;

std::uint64_t step(std::uint64_t hash, char16_t unit) {
    return (hash ^ unit) * Prime;
}

// Folds of the Cyrillic block U+0400..U+04FF, whose letters fold one to one.
const std::array<char16_t, 0x100>& cyrillicFolds() {
    // The table is built once, on first use, by initializing a function-local static.
    static const std::array<char16_t, 0x100> folds = [] {
        std::array<char16_t, 0x100> table{};
        for (char16_t c = 0; c < 0x100; ++c)
            table[c] = QChar::toCaseFolded(static_cast<char16_t>(0x400 + c));
        return table;
    }();
    return folds;
}

} // namespace

std::uint64_t foldedNameKey(QStringView name) {
    const QString folded = name.toString().toCaseFolded();
    std::uint64_t hash = Basis;
    for (const QChar c : folded)
        hash = step(hash, c.unicode());
    return hash;
}

std::uint64_t foldedNameKey(std::string_view utf8) {
    const auto& cyrillic = cyrillicFolds();
    std::uint64_t hash = Basis;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            // Only A–Z change, by adding 32: 'Q' hashes as 'q', and every other ASCII byte is its
            // own fold.
            hash = step(hash, byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            continue;
        }
        // Lead bytes 0xD0–0xD3 begin the two-byte forms of U+0400..U+04FF: the lead's low two bits
        // and the trail's low six give the offset, so D0 90 gives (0 << 6) | 0x10 = 0x10, that is
        // U+0410.
        const bool cyrillicLead = byte >= 0xD0 && byte <= 0xD3;
        const auto trail = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        // Any other byte, or a lead without a continuation byte, restarts on the whole string
        // through the QString overload, so the key still equals that overload's for mixed text.
        if (!cyrillicLead || (trail & 0xC0) != 0x80)
            return foldedNameKey(
                QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        hash = step(hash, cyrillic[((byte & 0x03u) << 6) | (trail & 0x3Fu)]);
        ++i;
    }
    return hash;
}

void FoldedNameIndex::clear() {
    entries_.clear();
    // Releases the memory as well as the entries, and marks the index unbuilt.
    entries_.shrink_to_fit();
    built_ = false;
}

void FoldedNameIndex::add(std::string_view name) {
    entries_.push_back({foldedNameKey(name), static_cast<int>(entries_.size())});
}

void FoldedNameIndex::finish() {
    // Sorting by key and then row puts the earliest row first among equal keys; unique keeps the
    // first of each run, so each key maps to its lowest row.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.row < b.row;
    });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.key == b.key; }),
                   entries_.end());
    entries_.shrink_to_fit();
    built_ = true;
}

int FoldedNameIndex::firstRow(std::uint64_t key) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                        [](const Entry& e, std::uint64_t k) { return e.key < k; });
    return found != entries_.end() && found->key == key ? found->row : -1;
}

} // namespace kelvane
