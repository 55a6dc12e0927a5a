/*
 * Converts between Windows-1251 bytes and Unicode through two lookup tables built once from the
 * platform codec, and re-encodes UTF-8 given in pieces while copying ASCII runs straight through.
 * Utf8Encoder holds non-ASCII bytes until an ASCII byte or finish() ends them, so a character
 * split between pieces is converted whole.
 */
#include "store/treetext/cp1251.h"

#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <cstring>

namespace kelvane::cp1251 {

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<std::int16_t, 65536> fromUnicode{}; // byte value, or -1 when unmapped

    Tables() {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        QStringDecoder decoder("windows-1251");
        const QString decoded = decoder.decode(bytes);
        fromUnicode.fill(-1);
        for (int i = 0; i < 256; ++i) {
            // A byte the codec leaves out of its output reads as U+FFFD, which never enters
            // fromUnicode and so encodes as '?'.
            const char16_t unit = i < decoded.size() ? decoded[i].unicode() : u'\uFFFD';
            toUnicode[i] = unit;
            // When two bytes decode to the same unit, the lower byte is the one encoding gives
            // back.
            if (unit != u'\uFFFD' && fromUnicode[unit] < 0)
                fromUnicode[unit] = static_cast<std::int16_t>(i);
        }
    }
};

const Tables& tables() {
    // Built once on first call; the language makes this initialisation thread-safe.
    static const Tables instance;
    return instance;
}

// The length of the ASCII bytes `text` starts with, eight bytes at a time: a stored tree text is
// tens of megabytes, nearly all of it ASCII.
std::size_t asciiRun(std::string_view text) {
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::size_t i = 0;
    // With 21 bytes whose last is non-ASCII, the words at 0 and 8 pass, a word at 16 would run
    // past the end, and the byte loop stops at 20.
    for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & HighBits) != 0)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

QChar toUnicode(unsigned char byte) {
    return QChar(tables().toUnicode[byte]);
}

QString decode(const char* data, qsizetype size) {
    const auto& table = tables().toUnicode;
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QChar(table[static_cast<unsigned char>(data[i])]);
    return text;
}

QByteArray encode(const QString& text) {
    const auto& table = tables().fromUnicode;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A surrogate pair is one character outside the code page and becomes a single '?'; a lone
        // surrogate goes through the table like any unit.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        const std::int16_t byte = table[unit];
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

void Utf8Encoder::add(std::string_view piece, QByteArray& out) {
    std::size_t i = 0;
    while (i < piece.size()) {
        std::size_t end = i;
        while (end < piece.size() && static_cast<unsigned char>(piece[end]) >= 0x80)
            ++end;
        run_.append(piece.data() + i, static_cast<qsizetype>(end - i));
        if (end == piece.size())
            return;
        // A run of non-ASCII bytes ends at the next ASCII byte, which ends any UTF-8 sequence.
        finish(out);
        i = end;
        // The ASCII run after it is copied as is; the next pass starts a new non-ASCII run, which
        // may be empty.
        end += asciiRun(piece.substr(end));
        out.append(piece.data() + i, static_cast<qsizetype>(end - i));
        i = end;
    }
}

void Utf8Encoder::finish(QByteArray& out) {
    if (!run_.isEmpty())
        out.append(encode(QString::fromUtf8(run_)));
    // Emptied so the next text starts with no pending bytes.
    run_.resize(0);
}

} // namespace kelvane::cp1251
