/*
 * Writes and reads the reader's report as a Qt data stream: a magic number, an outcome byte, then
 * either the failure message or the image size, a count and that many table and problem pairs.
 */
#include "store/readerreport.h"

#include <QDataStream>
#include <QIODevice>

namespace kelvane {

namespace {

constexpr quint32 Magic = 0x4b565244; // "KVRD"
enum Outcome : quint8 { Loaded = 1, Failed = 2 };

} // namespace

QByteArray encodeReaderReport(const ReaderReport& report) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << Magic;
    if (!report.loaded) {
        out << quint8(Failed) << report.message;
        return bytes;
    }
    out << quint8(Loaded) << quint64(report.imageSize) << quint32(report.problems.size());
    for (const auto& [table, problem] : report.problems)
        out << table << problem;
    return bytes;
}

std::optional<ReaderReport> decodeReaderReport(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 magic = 0;
    quint8 outcome = 0;
    in >> magic >> outcome;
    ReaderReport report;
    if (magic != Magic)
        return std::nullopt;
    if (outcome == Failed) {
        in >> report.message;
    } else if (outcome == Loaded) {
        report.loaded = true;
        quint64 size = 0;
        quint32 count = 0;
        in >> size >> count;
        report.imageSize = size;
        // Stops at the first read error, so a damaged count cannot drive a long loop; a repeated
        // table keeps its last problem.
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString table;
            QString problem;
            in >> table >> problem;
            report.problems[table] = problem;
        }
    } else {
        return std::nullopt;
    }
    // Bytes left over after the last pair also make the report invalid.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return report;
}

} // namespace kelvane
