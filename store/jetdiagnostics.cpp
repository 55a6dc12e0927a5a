/*
 * Maps each complete line that libmdb wrote to standard error onto a Russian description, using
 * the first pattern that matches or else quoting the line. It then drops duplicates and joins at
 * most three descriptions, adding a count of the rest. A separate substring test spots GLib's
 * failure to allocate memory.
 */
#include "store/jetdiagnostics.h"

#include <QList>
#include <QRegularExpression>

namespace kelvane {

namespace {

struct Pattern {
    const char* expression; // libmdb's line; the first capture is a page number or offset
    const char* where;      // %1 is the capture
};

// Patterns are tried in order and the first match wins. match() is unanchored, so a pattern may
// match anywhere inside the trimmed line.
constexpr Pattern Patterns[] = {
    {R"(reading page (\d+) failed)", "страница %1 не читается"},
    {R"(offset (\d+) is beyond EOF)", "ссылка за конец файла (смещение %1)"},
    {R"(Unable to seek to page (\d+))", "ссылка на страницу %1 за концом файла"},
    {R"(Unable to read page (\d+))", "страница %1 не читается"},
    {R"(Page (\d+) \[size=\d+\] is not a valid table definition page)",
     "страница %1 не является описанием таблицы"},
    {R"(Unable to find page row (\d+))", "в описании таблицы нет строки %1"},
    {R"(page (\d+) from map doesn't match)",
     "страница %1 из карты таблицы не читается или принадлежит другой таблице"},
    {R"(Unhandled (?:memo|ole) field flags = (\w+))", "длинное значение неизвестного вида (%1)"},
    {R"(Unknown Jet version: (\w+))", "неизвестная версия Jet (%1)"},
    {R"(maximum index depth of (\d+) exceeded)", "индекс глубже %1 уровней"},
};

} // namespace

QString describeJetDiagnostics(const QByteArray& lines) {
    QStringList where;
    // split always yields at least one element, so removeLast never runs on an empty list. For
    // "a\nb" the cut-off "b" is dropped; when the input ends in a newline, only the empty tail is
    // dropped.
    QList<QByteArray> split = lines.split('\n');
    // A last line without its end was cut off by the reader's limit on what it writes.
    split.removeLast();
    for (const QByteArray& line : split) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty())
            continue;
        QString found;
        for (const Pattern& pattern : Patterns) {
            const QRegularExpressionMatch match =
                QRegularExpression(QString::fromLatin1(pattern.expression)).match(text);
            if (match.hasMatch()) {
                found = QString::fromUtf8(pattern.where).arg(match.captured(1));
                break;
            }
        }
        if (found.isEmpty())
            found = QStringLiteral("библиотека чтения сообщила: %1").arg(text.left(200));
        if (!where.contains(found))
            where << found;
    }
    // With five distinct places it returns the first three joined by "; ", followed by " и ещё 2".
    if (where.size() > 3)
        return where.mid(0, 3).join(QStringLiteral("; ")) +
               QStringLiteral(" и ещё %1").arg(where.size() - 3);
    return where.join(QStringLiteral("; "));
}

bool diagnosticsTellOutOfMemory(const QByteArray& lines) {
    return lines.contains("failed to allocate");
}

} // namespace kelvane
