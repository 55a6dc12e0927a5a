/*
 * Tells the format of a database file from at most its first 32 bytes. Before reading, the path is
 * checked in turn for being a folder, missing or unopenable, each with its own Russian message. An
 * SQLite header is accepted outright; a Jet header is then judged by its version byte, and only
 * version 1 of the Jet text is accepted.
 */
#include "store/fileformat.h"

#include "store/error.h"

#include <QFile>
#include <QFileInfo>

namespace kelvane {

namespace {

// sizeof counts the closing NUL, so every check also compares the NUL after the text: 16 bytes for
// each of these strings.
constexpr char SqliteMagic[] = "SQLite format 3"; // followed by a NUL byte
constexpr char JetMagic[] = "Standard Jet DB";
constexpr char AceMagic[] = "Standard ACE DB";
constexpr int JetMagicOffset = 4;
constexpr int JetVersionOffset = 0x14;

// A header too short for the compared range never matches: the Jet text at offset 4 needs at least
// 4 + 16 = 20 bytes.
bool startsWith(const QByteArray& header, int offset, const char* magic, qsizetype size) {
    return header.size() >= offset + size && header.mid(offset, size) == QByteArray(magic, size);
}

} // namespace

FileFormat detectFileFormat(const QString& path) {
    const QFileInfo info(path);
    // The folder check comes first because a folder also exists.
    if (info.isDir())
        throw Error(QStringLiteral("%1 — папка, а не файл базы данных").arg(path));
    if (!info.exists())
        throw Error(QStringLiteral("Файл базы данных %1 не найден: в папке %2 нет файла %3")
                        .arg(path, info.absolutePath(), info.fileName()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(info.isReadable()
                        ? QStringLiteral("Файл базы данных %1 не удаётся прочитать: %2")
                              .arg(path, file.errorString())
                        : QStringLiteral("Нет прав на чтение файла базы данных %1").arg(path));
    const QByteArray header = file.read(32);

    if (startsWith(header, 0, SqliteMagic, sizeof SqliteMagic))
        return FileFormat::Sqlite;
    const bool jet = startsWith(header, JetMagicOffset, JetMagic, sizeof JetMagic);
    const bool ace = startsWith(header, JetMagicOffset, AceMagic, sizeof AceMagic);
    // Besides the text, byte 0 must be zero and the header must reach past offset 0x14 to hold the
    // version byte.
    if ((!jet && !ace) || header.at(0) != 0 || header.size() <= JetVersionOffset)
        throw Error(
            QStringLiteral("Файл %1 не является базой данных Jet 4.0 или SQLite").arg(path));
    // The byte is read as unsigned, so codes above 127 show as positive numbers in the message.
    const int version = static_cast<unsigned char>(header.at(JetVersionOffset));
    if (jet && version == 1)
        return FileFormat::Jet4;
    // Jet with version 0 gets its own message; an ACE header or any other Jet version falls
    // through to the general one with the code.
    if (jet && version == 0)
        throw Error(QStringLiteral("Файл %1 — база данных Jet 3 (Access 97); поддерживается только "
                                   "формат Jet 4.0 (Access 2000–2003)")
                        .arg(path));
    throw Error(QStringLiteral("Файл %1 — база данных Access неподдерживаемой версии (код %2); "
                               "поддерживается только формат Jet 4.0 (Access 2000–2003)")
                    .arg(path)
                    .arg(version));
}

} // namespace kelvane
