#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace kelvane {

// What the reader program reports on its standard output when it ends by itself: either the
// tables were read (the engine image of `imageSize` bytes lies in the shared region, and the
// tables it passed over have their problems) or the file could not be read (`message`).
struct ReaderReport {
    bool loaded = false;
    QString message;
    std::uint64_t imageSize = 0;
    std::map<QString, QString> problems;

    friend bool operator==(const ReaderReport&, const ReaderReport&) = default;
};

QByteArray encodeReaderReport(const ReaderReport& report);
// Nothing when `bytes` are not a whole report.
std::optional<ReaderReport> decodeReaderReport(const QByteArray& bytes);

// The descriptors of the reader program: its report goes to standard output, its standard error
// (libmdb's diagnostics among it) into a memory file of the program, and the engine image into
// the shared region on ImageDescriptor, as large as the image may grow.
inline constexpr int ImageDescriptor = 3;

// Exit status of the reader when memory ran out.
inline constexpr int ReaderOutOfMemory = 4;

// The test hook of the reader program: this environment variable names a fault to simulate
// (see the reader's main), so that the tests see every way the reader can end.
inline constexpr const char* ReaderFaultVariable = "KELVANE_READER_FAULT";

} // namespace kelvane
