/*
 * Folds names for search one UTF-16 unit at a time, so the folded text has the same length as the
 * input.
 */
#include "navigation/namefold.h"

namespace kelvane {

namespace {

constexpr char16_t CyrillicIe = 0x0435; // е
constexpr char16_t CyrillicIo = 0x0451; // ё

char16_t fold(QChar c) {
    const char16_t unit = c.unicode();
    // ASCII capitals are lowered by adding 32 ('A' 0x41 becomes 'a' 0x61) without a Unicode
    // lookup; other units go through Qt's case folding, and ё, also reached from Ё, then becomes
    // е.
    const auto folded =
        unit < 0x80 ? (unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit)
                    : static_cast<char16_t>(QChar::toCaseFolded(char32_t{unit}));
    return folded == CyrillicIo ? CyrillicIe : folded;
}

} // namespace

QString foldName(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : name)
        *out++ = QChar(fold(c));
    return folded;
}

bool startsWithFolded(QStringView text, QStringView foldedPrefix) {
    if (text.size() < foldedPrefix.size())
        return false;
    for (qsizetype i = 0; i < foldedPrefix.size(); ++i)
        if (fold(text[i]) != foldedPrefix[i].unicode())
            return false;
    return true;
}

} // namespace kelvane
