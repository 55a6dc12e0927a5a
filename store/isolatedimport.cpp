/*
 * Loads a Jet file by running a separate reader program and taking its output as a ready SQLite
 * image. importIsolated sizes two memory files by readerLimits, starts ReaderProcess with the
 * image and diagnostics files as the reader's descriptors and a pipe as its standard output, and
 * waits under a deadline for the report and the exit. The exit status, the decoded report and the
 * diagnostics choose the error message. On success the image is cut to its reported size, sealed,
 * mapped read-only through EngineImage, checked, deserialized read-only into the engine, and its
 * schema is compared with the loader's tables and indexes.
 */
#include "store/isolatedimport.h"

#include "store/configurationloader.h"
#include "store/error.h"
#include "store/jetdiagnostics.h"
#include "store/memoryseal.h"
#include "store/readerlimits.h"
#include "store/readerlocation.h"
#include "store/readerreport.h"
#include "store/sqlstatement.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace kelvane {

namespace {

using Problems = std::map<QString, QString>;
using Clock = std::chrono::steady_clock;

// No report of the reader comes near this; a longer one is not the reader's.
constexpr qsizetype ReportLimit = 1 << 20;
// At most 65536 (1 << 16) bytes of the reader's diagnostics are read.
constexpr qsizetype DiagnosticsLimit = 1 << 16;
QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Move-only owner of one file descriptor, closed on destruction or reset; -1 means none. Declaring
// the move constructor deletes copying.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }

    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The reader's descriptors 0 to 3 are set from these by dup2; above them, none is the target of
// another, and dup2 clears their close-on-exec flag in the reader only.
Descriptor aboveStandard(int fd, const QString& path) {
    // `fd` is the result of a call that may have failed, whose errno is still current here.
    if (fd < 0)
        throw Error(
            QStringLiteral("Не удалось начать чтение файла %1: %2").arg(path, systemError(errno)));
    // Gives the lowest free descriptor from 10 up, with close-on-exec; errno is saved before
    // close() can change it.
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    const int code = errno;
    close(fd);
    if (moved < 0)
        throw Error(
            QStringLiteral("Не удалось начать чтение файла %1: %2").arg(path, systemError(code)));
    return Descriptor(moved);
}

Descriptor memoryFile(const char* name, std::uint64_t size, const QString& path) {
    // The file is created sealable and close-on-exec and sized to `size`; the diagnostics file
    // starts at 0 and is extended by the reader's writes.
    Descriptor file = aboveStandard(memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING), path);
    if (ftruncate(file.get(), static_cast<off_t>(size)) != 0)
        throw Error(
            QStringLiteral("Не удалось начать чтение файла %1: %2").arg(path, systemError(errno)));
    return file;
}

QByteArray readAt(int fd, qsizetype limit) {
    // Reads from offset 0 whatever the file position, at most `limit` bytes; a failed or empty
    // read gives an empty array.
    QByteArray bytes(limit, Qt::Uninitialized);
    const ssize_t count = pread(fd, bytes.data(), static_cast<std::size_t>(limit), 0);
    bytes.truncate(count > 0 ? static_cast<qsizetype>(count) : 0);
    return bytes;
}

// The reader program as it runs: started with its descriptors, always killed and reaped.
class ReaderProcess {
public:
    ReaderProcess(const QString& path, int image, int diagnostics) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0)
            throw Error(QStringLiteral("Не удалось начать чтение файла %1: %2")
                            .arg(path, systemError(errno)));
        report_ = aboveStandard(pipe[0], path);
        // The write end is local and closes when the constructor returns, so only the reader holds
        // it and the report reaches end-of-file once the reader exits.
        const Descriptor output = aboveStandard(pipe[1], path);

        const QByteArray program = QFile::encodeName(readerProgramPath());
        const QByteArray file = QFile::encodeName(path);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input comes from /dev/null, standard output goes to the pipe, standard error to
        // the diagnostics file and ImageDescriptor to the image file.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, diagnostics, STDERR_FILENO);
        posix_spawn_file_actions_adddup2(&actions, image, ImageDescriptor);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The reader starts with no signal blocked or ignored: its limits end it by signals.
        sigset_t set;
        sigemptyset(&set);
        posix_spawnattr_setsigmask(&attributes, &set);
        // A full set for setsigdefault resets every signal to its default action in the reader.
        sigfillset(&set);
        posix_spawnattr_setsigdefault(&attributes, &set);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char* arguments[] = {const_cast<char*>(program.constData()),
                             const_cast<char*>(file.constData()), nullptr};
        const int code =
            posix_spawn(&pid_, program.constData(), &actions, &attributes, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (code != 0) {
            // With pid_ at -1, the destructor neither kills nor waits.
            pid_ = -1;
            throw Error(QStringLiteral("Не удалось запустить программу чтения %1 для файла %2: %3")
                            .arg(QFile::decodeName(program), path, systemError(code)));
        }
        // A descriptor that becomes readable when the reader ends; the glibc of Debian 12 declares
        // pidfd_open() without C linkage, so the call is made directly.
        process_ = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
    }

    ~ReaderProcess() {
        // Reached on a throw, on a passed deadline or on an over-long report; once waitFor() has
        // reaped the reader, pid_ is -1 and nothing is done.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitFor();
        }
    }
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;

    // Reads the report until the reader closes it and waits for the reader to end. False when
    // the deadline passed first (the reader is killed then) or the report is too long.
    bool finish(Clock::time_point deadline) {
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        bool reportOpen = true;
        // The loop ends only when the report is closed and the exit status is known; the deadline
        // is checked again on each turn.
        while (reportOpen || status_ < 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            // poll ignores a negative descriptor, so a closed report or a reaped reader drops out
            // of the wait.
            pollfd waiting[2] = {{reportOpen ? report_.get() : -1, POLLIN, 0},
                                 {status_ < 0 ? process_.get() : -1, POLLIN, 0}};
            // Without a process descriptor, the end of the report stands for the end of the
            // reader, which is then reaped without a deadline.
            if (!reportOpen && process_.get() < 0 && status_ < 0) {
                waitFor();
                break;
            }
            // The timeout is the time left; an interrupted poll just goes round the loop again.
            const int ready = poll(waiting, 2, static_cast<int>(left.count()));
            if (ready < 0 && errno != EINTR)
                return false;
            if (waiting[0].revents != 0) {
                // A read of 0 bytes is end-of-file; an error other than EINTR also ends the
                // report.
                const ssize_t count = read(report_.get(), chunk.data(), chunk.size());
                if (count > 0)
                    report.append(chunk.constData(), count);
                else if (count == 0 || errno != EINTR)
                    reportOpen = false;
                // A report over 1 MiB (1 << 20 bytes) returns false, and the destructor then kills
                // the reader.
                if (report.size() > ReportLimit)
                    return false;
            }
            if (waiting[1].revents != 0 && status_ < 0)
                waitFor();
        }
        return true;
    }

    int status() const { return status_; }

    QByteArray report;

private:
    void waitFor() {
        int status = 0;
        // waitpid is retried after EINTR; on any other failure the status is recorded as 0.
        while (waitpid(pid_, &status, 0) < 0)
            if (errno != EINTR) {
                status = 0;
                break;
            }
        status_ = status;
        // pid_ of -1 marks the reader as reaped.
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int status_ = -1;
    Descriptor report_;
    Descriptor process_;
};

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    // Bytes 0x10 0x00 with count 2 give 0x1000 = 4096.
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// The image is an SQLite database of whole pages, as long as its header says.
bool wellFormedImage(const unsigned char* data, std::size_t size) {
    static constexpr char Magic[] = "SQLite format 3";
    if (size < 512 || std::memcmp(data, Magic, sizeof Magic) != 0)
        return false;
    // Bytes 16–17 hold the page size, where 1 stands for 65536, and bytes 28–31 the page count:
    // 4096-byte pages with a count of 3 require exactly 12288 bytes.
    std::uint32_t pageSize = bigEndian(data + 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return false;
    return size % pageSize == 0 && std::uint64_t{bigEndian(data + 28, 4)} * pageSize == size;
}

// The engine holds the three tables (a table that failed as its empty stand-in) and the indexes
// that the loader makes, nothing else, and the problems name only those tables.
bool expectedSchema(sqlite3* engine, const Problems& problems) {
    // Every schema row must belong to one of the loader's tables: either that table's own row,
    // seen once, or an index named by indexName for one of its column lists; any other row fails.
    const std::map<QString, ConfigurationLoader::Indexes> indexed =
        ConfigurationLoader::indexedColumns();
    QStringList tables;
    SqlStatement schema(engine, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_schema"));
    while (schema.step()) {
        const auto text = [&](int column) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), column)));
        };
        const QString type = text(0);
        const QString name = text(1);
        const auto table = indexed.find(text(2));
        if (table == indexed.end())
            return false;
        // A second row for the same table is not counted again and fails the index check instead.
        if (type == QLatin1String("table") && name == table->first && !tables.contains(name)) {
            tables << name;
            continue;
        }
        const bool index =
            type == QLatin1String("index") &&
            std::any_of(table->second.begin(), table->second.end(),
                        [&](const QStringList& columns) {
                            return name == ConfigurationLoader::indexName(table->first, columns);
                        });
        if (!index)
            return false;
    }
    // Each problem must name a known table, and every known table must have appeared.
    return std::all_of(problems.begin(), problems.end(),
                       [&](const auto& problem) { return indexed.contains(problem.first); }) &&
           static_cast<std::size_t>(tables.size()) == indexed.size();
}

} // namespace

EngineImage::~EngineImage() {
    // Unmaps only when map() succeeded.
    if (data_)
        munmap(data_, size_);
}

void EngineImage::map(int descriptor, std::size_t size) {
    // The mapping is read-only and shared with the memory file; on failure the object keeps its
    // previous state.
    void* data = mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    if (data == MAP_FAILED)
        throw Error(
            QStringLiteral("Не удалось отобразить таблицы в память: %1").arg(systemError(errno)));
    data_ = data;
    size_ = size;
}

Problems importIsolated(const QString& path, sqlite3* engine, std::chrono::milliseconds timeout,
                        EngineImage& image) {
    // The memory, CPU and image limits follow from the Jet file's size.
    const ReaderLimits limits = readerLimits(static_cast<std::uint64_t>(QFileInfo(path).size()));
    const Descriptor region = memoryFile("kelvane-tables", limits.imageBytes, path);
    const Descriptor diagnostics = memoryFile("kelvane-reader-diagnostics", 0, path);
    ReaderProcess reader(path, region.get(), diagnostics.get());
    const bool finished = reader.finish(Clock::now() + timeout);
    // The diagnostics are read before any check, so every later message can cite where the file
    // went wrong.
    const QByteArray lines = readAt(diagnostics.get(), DiagnosticsLimit);
    const QString where = describeJetDiagnostics(lines);
    const QString located = where.isEmpty() ? QString() : QStringLiteral("; ") + where;
    // On timeout the throw destroys `reader`, whose destructor kills and reaps the reader program.
    if (!finished)
        throw Error(QStringLiteral(
                        "Файл %1 повреждён и не может быть прочитан: чтение не закончилось за %2 с")
                        .arg(path)
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count()));

    const int status = reader.status();
    const auto outOfMemory = [&] {
        return Error(QStringLiteral("Недостаточно памяти для чтения файла %1: программе чтения "
                                    "отведено %2 МиБ")
                         .arg(path)
                         .arg(limits.dataBytes >> 20));
    };
    // SIGSYS means a forbidden call, SIGXCPU or SIGKILL the CPU limit, SIGXFSZ too large a
    // diagnostics output; any other signal is taken for lack of memory when the diagnostics say
    // so, otherwise for a crash named by its number.
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGSYS)
            throw Error(QStringLiteral("Чтение файла %1 остановлено: программа чтения попыталась "
                                       "выйти за отведённые ей права (файл, вероятно, составлен "
                                       "со злым умыслом)")
                            .arg(path));
        if (signal == SIGXCPU || signal == SIGKILL)
            throw Error(QStringLiteral("Чтение файла %1 остановлено: оно заняло больше %2 с "
                                       "процессорного времени")
                            .arg(path)
                            .arg(limits.cpuSeconds));
        if (signal == SIGXFSZ)
            throw Error(QStringLiteral("Файл %1 повреждён: библиотека чтения выдала о нём "
                                       "слишком много сообщений%2")
                            .arg(path, located));
        if (diagnosticsTellOutOfMemory(lines))
            throw outOfMemory();
        throw Error(QStringLiteral("Файл %1 повреждён: программа чтения завершилась аварийно "
                                   "(сигнал %2)%3")
                        .arg(path)
                        .arg(signal)
                        .arg(located));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == ReaderOutOfMemory)
        throw outOfMemory();
    const Error malformed(
        QStringLiteral("Программа чтения передала таблицы файла %1 в искажённом виде").arg(path));
    const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::optional<ReaderReport> report = decodeReaderReport(reader.report);
    // A clean exit without a decodable report is malformed, a nonzero exit means a damaged file,
    // and a report with loaded false carries the reader's own message.
    if (exitedWell && !report)
        throw malformed;
    if (!exitedWell)
        throw Error(QStringLiteral("Файл %1 повреждён: программа чтения завершилась, не передав "
                                   "таблиц (код %2)%3")
                        .arg(path)
                        .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1)
                        .arg(located));
    if (!report->loaded)
        throw Error(report->message);
    // The size must be nonzero and fit in the region allocated for the image.
    if (report->imageSize == 0 || report->imageSize > limits.imageBytes)
        throw malformed;
    // The reader has ended; nothing can change the image any more once it is sealed.
    if (ftruncate(region.get(), static_cast<off_t>(report->imageSize)) != 0 ||
        !sealAgainstChange(region.get(), std::chrono::seconds(2)))
        throw malformed;
    image.map(region.get(), static_cast<std::size_t>(report->imageSize));
    // The header is checked against the mapped size before the engine reads any page.
    if (!wellFormedImage(image.data(), image.size()))
        throw malformed;
    // Defensive mode is set before the engine takes the image.
    sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    const auto size = static_cast<sqlite3_int64>(image.size());
    // The read-only flag without a free-on-close flag makes the engine read the mapping in place
    // and never free or grow it; the caller's EngineImage owns the memory.
    if (sqlite3_deserialize(engine, "main", const_cast<unsigned char*>(image.data()), size, size,
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        throw malformed;
    bool expected = false;
    try {
        // Pages are read in place from the mapping instead of being copied into the page cache.
        executeSql(engine, QStringLiteral("PRAGMA mmap_size = %1").arg(size));
        expected = expectedSchema(engine, report->problems);
    } catch (const Error&) {
    }
    if (!expected)
        throw malformed;
    // The problems are returned as the reader reported them, already checked to name only known
    // tables.
    return report->problems;
}

} // namespace kelvane
