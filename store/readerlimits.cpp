/*
 * Sizes the reader program's limits to the file it reads, capping both memory limits at half of
 * the machine's physical memory.
 */
#include "store/readerlimits.h"

#include <algorithm>
#include <unistd.h>

namespace kelvane {

namespace {

constexpr std::uint64_t MiB = 1u << 20;

std::uint64_t halfOfMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // When the page count or page size is unavailable, the cap falls back to 4 GiB.
    if (pages <= 0 || pageSize <= 0)
        return 4096 * MiB;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
}

} // namespace

ReaderLimits readerLimits(std::uint64_t fileSize) {
    const std::uint64_t ceiling = halfOfMemory();
    // A 100 MiB file gets 856 MiB of data, 264 MiB of image and 36 seconds, unless half of the
    // memory is smaller.
    return {std::min(256 * MiB + 6 * fileSize, ceiling), std::min(64 * MiB + 2 * fileSize, ceiling),
            30 + fileSize / (16 * MiB)};
}

} // namespace kelvane
