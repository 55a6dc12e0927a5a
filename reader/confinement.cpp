#include "reader/confinement.h"

#include "store/error.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELVANE_ADDRESS_SANITIZER 1
#endif

namespace kelvane {

namespace {

[[noreturn]] void cannotConfine(const char* what) {
    throw Error(QStringLiteral("Не удалось ограничить программу чтения: %1")
                    .arg(QString::fromLatin1(what)));
}

void setLimit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    if (setrlimit(resource, &limit) != 0)
        cannotConfine("setrlimit");
}

// The filter's context, released on every path.
class Filter {
public:
    Filter()
        : context_(seccomp_init(SCMP_ACT_KILL_PROCESS)) {
        if (!context_)
            cannotConfine("seccomp_init");
    }
    ~Filter() { seccomp_release(context_); }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    void allow(int call) {
        if (seccomp_rule_add(context_, SCMP_ACT_ALLOW, call, 0) != 0)
            cannotConfine("seccomp_rule_add");
    }

    // Allows the call when its argument number `argument`, masked with `mask`, equals `value`.
    void allowWhen(int call, unsigned argument, scmp_datum_t mask, scmp_datum_t value) {
        const scmp_arg_cmp condition{argument, SCMP_CMP_MASKED_EQ, mask, value};
        if (seccomp_rule_add_array(context_, SCMP_ACT_ALLOW, call, 1, &condition) != 0)
            cannotConfine("seccomp_rule_add");
    }

    // Makes the call fail with `error` instead of killing the process.
    void refuse(int call, int error) {
        if (seccomp_rule_add(context_, SCMP_ACT_ERRNO(static_cast<std::uint32_t>(error)), call,
                             0) != 0)
            cannotConfine("seccomp_rule_add");
    }

    void load() {
        if (seccomp_load(context_) != 0)
            cannotConfine("seccomp_load");
    }

private:
    scmp_filter_ctx context_;
};

} // namespace

void limitResources(std::uint64_t dataBytes, std::uint64_t cpuSeconds) {
#ifndef KELVANE_ADDRESS_SANITIZER
    setLimit(RLIMIT_DATA, dataBytes, dataBytes);
#else
    static_cast<void>(dataBytes);
#endif
    setLimit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1);
    // The only file the reader writes to is its memory file of diagnostics: a library that prints
    // the same warning in a loop ends with SIGXFSZ instead of filling memory.
    setLimit(RLIMIT_FSIZE, DiagnosticsBytes, DiagnosticsBytes);
    setLimit(RLIMIT_CORE, 0, 0);
}

void confineSystemCalls() {
    Filter filter;
    // Reading the Jet file (libmdb seeks and reads, and checks the file's size before each page)
    // and the collected diagnostics.
    for (int call :
         {SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(readv), SCMP_SYS(lseek), SCMP_SYS(fstat)})
        filter.allow(call);
    // fstat() is newfstatat(fd, "", ..., AT_EMPTY_PATH): allowed in that form only.
    filter.allowWhen(SCMP_SYS(newfstatat), 3, AT_EMPTY_PATH, AT_EMPTY_PATH);
    // The report and the diagnostics.
    constexpr scmp_datum_t Whole = ~scmp_datum_t{0};
    for (int descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
        filter.allowWhen(SCMP_SYS(write), 0, Whole, static_cast<scmp_datum_t>(descriptor));
        filter.allowWhen(SCMP_SYS(writev), 0, Whole, static_cast<scmp_datum_t>(descriptor));
    }
    filter.allow(SCMP_SYS(close));
    // Memory, never executable.
    filter.allowWhen(SCMP_SYS(mmap), 2, PROT_EXEC, 0);
    filter.allowWhen(SCMP_SYS(mprotect), 2, PROT_EXEC, 0);
    for (int call : {SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(brk), SCMP_SYS(madvise),
                     SCMP_SYS(futex), SCMP_SYS(getrandom), SCMP_SYS(clock_gettime)})
        filter.allow(call);
    // Threads of this process only: clone3 hides its flags from the filter, so it reports itself
    // missing and the C library falls back to clone, allowed with CLONE_THREAD.
    filter.allowWhen(SCMP_SYS(clone), 0, CLONE_THREAD, CLONE_THREAD);
    filter.refuse(SCMP_SYS(clone3), ENOSYS);
    for (int call : {SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(sched_yield),
                     SCMP_SYS(sched_getaffinity)})
        filter.allow(call);
    // Ending, also through abort(), which signals the process itself.
    const auto self = static_cast<scmp_datum_t>(getpid());
    for (int call :
         {SCMP_SYS(exit_group), SCMP_SYS(exit), SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask),
          SCMP_SYS(rt_sigaction), SCMP_SYS(getpid), SCMP_SYS(gettid)})
        filter.allow(call);
    filter.allowWhen(SCMP_SYS(tgkill), 0, Whole, self);
#ifdef KELVANE_ADDRESS_SANITIZER
    // The sanitizers (built together) probe memory through a pipe when they check a pointer, and
    // look up the signal stack before every throw.
    for (int call : {SCMP_SYS(pipe2), SCMP_SYS(write), SCMP_SYS(sigaltstack)})
        filter.allow(call);
#endif
    filter.load();
}

} // namespace kelvane
