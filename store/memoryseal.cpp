/*
 * Adds the shrink, grow and write seals, retrying each millisecond while fcntl fails with EBUSY
 * before the deadline; any other error, or the deadline passing, gives false.
 */
#include "store/memoryseal.h"

#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace kelvane {

bool sealAgainstChange(int descriptor, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) == 0)
            return true;
        if (errno != EBUSY || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace kelvane
