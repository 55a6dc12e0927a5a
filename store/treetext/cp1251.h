#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <string_view>

namespace kelvane::cp1251 {

// Windows-1251, the code page of the stored texts. The mapping comes from the platform's codec
// (QStringDecoder); the functions below are table lookups over it.
QChar toUnicode(unsigned char byte);
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}
// Characters the code page lacks become '?', one per character (a surrogate pair is one).
QByteArray encode(const QString& text);
// The same for a UTF-8 text given in pieces, which need not end between characters: equal to
// encode(QString::fromUtf8(utf8)) without holding the text as UTF-16 (the stored tree text is tens
// of megabytes, nearly all of it ASCII).
class Utf8Encoder {
public:
    // Appends the bytes of `piece` to `out`; a run of non-ASCII bytes waits until it ends.
    void add(std::string_view piece, QByteArray& out);
    // Appends the run still waiting: the text has ended.
    void finish(QByteArray& out);

private:
    QByteArray run_;
};

} // namespace kelvane::cp1251
