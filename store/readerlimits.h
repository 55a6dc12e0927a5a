#pragma once

#include <cstdint>

namespace kelvane {

// What the reader program may use to read a Jet file of `fileSize` bytes. The formulas follow
// what a sound file needs: the largest value read whole is a Memo, at most the file's size as
// stored, decoded page by page into its UTF-8 (at most twice the stored bytes; the old and the new
// buffer at once while it grows) and then held with the engine's record of it, so below 6 times
// the stored size; libmdb, SQLite's page cache and the libraries need a fixed amount besides. The
// tables themselves go into the engine image, a shared memory region outside the data limit; they
// are at most the stored text as UTF-8 (1.5 times its UTF-16) plus integers and indexes, which are
// smaller than the Jet rows they come from, so below twice the file's size plus the engine's fixed
// pages. Neither limit exceeds half of the machine's memory, so that a hostile file cannot push the
// window's process out of memory.
struct ReaderLimits {
    std::uint64_t dataBytes;  // RLIMIT_DATA: 256 MiB + 6 * fileSize
    std::uint64_t imageBytes; // engine image: 64 MiB + 2 * fileSize
    std::uint64_t cpuSeconds; // RLIMIT_CPU: 30 s + 1 s per 16 MiB of file
};

ReaderLimits readerLimits(std::uint64_t fileSize);

} // namespace kelvane
