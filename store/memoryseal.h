#pragma once

#include <chrono>

namespace kelvane {

// Seals a memory file against any change of size or content (F_SEAL_SHRINK, F_SEAL_GROW,
// F_SEAL_WRITE). The write seal needs every writable mapping gone; one of an ended process can
// outlive it for a moment while another process reads that process's memory figures in /proc, so
// a busy file is tried again until `patience` has passed. False when the file could not be sealed.
bool sealAgainstChange(int descriptor, std::chrono::milliseconds patience);

} // namespace kelvane
