#include "store/jettext.h"

#include <vector>

namespace kelvane {

namespace {

// Calls `unit` with each UTF-16 code unit of a stored text value.
template <typename Unit> void forEachUnit(const QByteArray& stored, Unit unit) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored.constData());
    const qsizetype size = stored.size();
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        bool compressed = true;
        for (qsizetype i = 2; i < size;) {
            if (bytes[i] == 0x00) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                unit(char16_t{bytes[i]});
                ++i;
            } else {
                if (i + 1 >= size)
                    break;
                unit(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
                i += 2;
            }
        }
        return;
    }
    for (qsizetype i = 0; i + 1 < size; i += 2)
        unit(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
}

} // namespace

QString decodeJetText(const QByteArray& stored) {
    QString text;
    text.reserve(stored.size());
    forEachUnit(stored, [&](char16_t unit) { text.append(QChar(unit)); });
    return text;
}

QByteArray decodeJetTextToUtf8(const QByteArray& stored) {
    // Converted a piece at a time, never between the halves of a surrogate pair, so that a long
    // value is never held as UTF-16 whole.
    constexpr qsizetype Piece = 1 << 16;
    QByteArray utf8;
    utf8.reserve(stored.size());
    std::vector<char16_t> piece(Piece);
    qsizetype used = 0;
    forEachUnit(stored, [&](char16_t unit) {
        piece[static_cast<std::size_t>(used++)] = unit;
        if (used < Piece)
            return;
        // A high surrogate at the end waits for its low half in the next piece.
        const bool open = QChar::isHighSurrogate(unit);
        utf8 += QStringView(piece.data(), open ? used - 1 : used).toUtf8();
        piece[0] = unit;
        used = open ? 1 : 0;
    });
    utf8 += QStringView(piece.data(), used).toUtf8();
    return utf8;
}

} // namespace kelvane
