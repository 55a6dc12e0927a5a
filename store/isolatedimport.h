#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <map>

struct sqlite3;

namespace kelvane {

// The engine image that the reader program wrote, mapped read-only into this process. It must
// outlive every connection that reads it.
class EngineImage {
public:
    EngineImage() = default;
    ~EngineImage();
    EngineImage(const EngineImage&) = delete;
    EngineImage& operator=(const EngineImage&) = delete;

    void map(int descriptor, std::size_t size);
    const unsigned char* data() const { return static_cast<const unsigned char*>(data_); }
    std::size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// Reads the Jet file `path` in the reader program (kelvane-reader, started afresh for the file,
// confined), which writes the tables into a shared memory region; checks what it hands over and
// opens it read-only in `engine` (an open connection with the Russian collation), without a copy,
// mapped into `image`. Whatever the file makes the reader do (crash, run out of its memory or
// processor time, hang past `timeout`, break its confinement, hand over something malformed),
// this process only sees an Error naming `path`. Returns the problems of the tables that the
// reader passed over.
std::map<QString, QString> importIsolated(const QString& path, sqlite3* engine,
                                          std::chrono::milliseconds timeout, EngineImage& image);

} // namespace kelvane
