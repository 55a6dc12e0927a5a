#pragma once

#include <cstdint>

namespace kelvane {

inline constexpr std::uint64_t DiagnosticsBytes = 1 << 20;

// Limits the reader program's memory (RLIMIT_DATA; not in builds with AddressSanitizer, whose
// shadow memory counts there), processor time (RLIMIT_CPU; the soft limit ends it with SIGXCPU,
// the hard one a second later with SIGKILL) and what it writes to files (RLIMIT_FSIZE of
// DiagnosticsBytes; more ends it with SIGXFSZ).
void limitResources(std::uint64_t dataBytes, std::uint64_t cpuSeconds);

// Installs the system call filter: from here on the process may read and seek the descriptors it
// holds, write to its standard output and error, manage its memory (never executable), and end;
// any other call (opening a file or socket, starting a program, ...) kills it with SIGSYS.
// Throws Error when the filter cannot be installed.
void confineSystemCalls();

} // namespace kelvane
