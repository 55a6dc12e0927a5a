// kelvane-reader FILE: reads the configuration tables of the Jet 4.0 file FILE for the program,
// which starts it. The file comes from elsewhere and libmdb is C code, so the reader confines
// itself before it parses anything but the file's fixed header page: limits on memory and
// processor time, and a system call filter after which it touches nothing but its descriptors.
//
// Descriptors, set up by the program: standard output takes the report, standard error is a
// memory file (libmdb's diagnostics land there and become the message of a damaged file), and
// descriptor 3 is the shared region for the engine image, as large as the image may grow. The
// tables are written by the engine straight into that region, so the program maps them without a
// copy. Exit status 0 after a report, ReaderOutOfMemory when memory ran out.
#include "reader/confinement.h"
#include "store/error.h"
#include "store/jetconfiguration.h"
#include "store/jetdiagnostics.h"
#include "store/readerlimits.h"
#include "store/readerreport.h"
#include "store/russiancollation.h"
#include "store/sqlstatement.h"

#include <QFile>
#include <QHashSeed>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvane;

namespace {

[[noreturn]] void outOfMemory() {
    _exit(ReaderOutOfMemory);
}

// SQLite's allocations go through its usual allocator; running out ends the reader as it does
// for every other allocation, instead of surfacing as an SQL error of some table.
sqlite3_mem_methods systemAllocator;

void* engineMalloc(int size) {
    void* block = systemAllocator.xMalloc(size);
    if (!block)
        outOfMemory();
    return block;
}

void* engineRealloc(void* block, int size) {
    void* grown = systemAllocator.xRealloc(block, size);
    if (!grown)
        outOfMemory();
    return grown;
}

// Set when the engine ran out of its region: the loader then reports a table as failed, but the
// file is only too large.
bool imageFull = false;

void noteFullImage(void*, int code, const char*) {
    if ((code & 0xff) == SQLITE_FULL)
        imageFull = true;
}

void exitWhenEngineMemoryRunsOut() {
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &systemAllocator);
    static sqlite3_mem_methods allocator = systemAllocator;
    allocator.xMalloc = engineMalloc;
    allocator.xRealloc = engineRealloc;
    sqlite3_config(SQLITE_CONFIG_MALLOC, &allocator);
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = write(fd, bytes, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool sendReport(const ReaderReport& report) {
    const QByteArray bytes = encodeReaderReport(report);
    return writeAll(STDOUT_FILENO, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// What libmdb (or anything else) wrote to standard error so far.
QByteArray diagnostics() {
    struct stat status {};
    if (fstat(STDERR_FILENO, &status) != 0 || status.st_size <= 0)
        return {};
    QByteArray lines(static_cast<qsizetype>(std::min<off_t>(status.st_size, 1 << 16)),
                     Qt::Uninitialized);
    const ssize_t count =
        pread(STDERR_FILENO, lines.data(), static_cast<std::size_t>(lines.size()), 0);
    lines.truncate(count > 0 ? static_cast<qsizetype>(count) : 0);
    return lines;
}

// The shared region of the engine image, mapped for writing.
struct ImageRegion {
    ImageRegion() {
        struct stat status {};
        if (fstat(ImageDescriptor, &status) != 0 || status.st_size <= 0)
            throw Error(QStringLiteral("Программа чтения запущена без области для таблиц"));
        size = static_cast<std::size_t>(status.st_size);
        data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, ImageDescriptor, 0);
        if (data == MAP_FAILED)
            throw Error(QStringLiteral("Не удалось отобразить область для таблиц"));
    }
    void* data = nullptr;
    std::size_t size = 0;
};

// An in-memory engine whose database lives in `region`: it grows there without copies, and a
// database larger than the region fails with SQLITE_FULL.
sqlite3* openImageEngine(const ImageRegion& region) {
    // Only the reading thread uses the engine: it needs no lock of its own.
    sqlite3* engine = nullptr;
    if (sqlite3_open_v2(":memory:", &engine,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_deserialize(engine, "main", static_cast<unsigned char*>(region.data), 0,
                            static_cast<sqlite3_int64>(region.size), 0) != SQLITE_OK)
        throw Error(QStringLiteral("Не удалось создать рабочую базу данных в памяти"));
    registerRussianCollation(engine);
    // Sorting for the indexes stays in memory: after confinement no temporary file can be made.
    executeSql(engine, QStringLiteral("PRAGMA temp_store = MEMORY"));
    return engine;
}

// Simulated faults for the tests of the program's side, by the value of ReaderFaultVariable.
QByteArray fault;

[[noreturn]] void spin() {
    std::atomic<unsigned> turns = 0;
    for (;;)
        turns.fetch_add(1, std::memory_order_relaxed);
}

void simulateFaultAfterConfinement(const ImageRegion& region) {
    if (fault == "forbidden-call") {
        static_cast<void>(open("/etc/hostname", O_RDONLY));
    } else if (fault == "memory") {
        for (;;) {
            char* block = new char[1 << 20];
            std::memset(block, 1, 1 << 20);
        }
    } else if (fault == "cpu" || fault == "hang") {
        spin();
    } else if (fault == "crash") {
        std::raise(SIGSEGV);
    } else if (fault == "allocation-abort") {
        static constexpr char Line[] = "GLib-ERROR **: failed to allocate 4294967296 bytes\n";
        writeAll(STDERR_FILENO, Line, sizeof Line - 1);
        std::abort();
    } else if (fault == "flood") {
        static constexpr char Line[] = "error: reading page 82 failed.\n";
        for (;;)
            writeAll(STDERR_FILENO, Line, sizeof Line - 1);
    } else if (fault == "short-report") {
        const QByteArray bytes = encodeReaderReport({true, {}, 4096, {}});
        writeAll(STDOUT_FILENO, bytes.constData(), static_cast<std::size_t>(bytes.size() - 3));
        _exit(0);
    } else if (fault == "garbage-image") {
        std::memset(region.data, 0x5a, 8192);
        sendReport({true, {}, 8192, {}});
        _exit(0);
    } else if (fault == "oversized-image") {
        sendReport({true, {}, region.size + 4096, {}});
        _exit(0);
    }
}

ReaderReport read(const QString& path) {
    const QByteArray encodedPath = QFile::encodeName(path);
    struct stat file {};
    if (stat(encodedPath.constData(), &file) != 0)
        throw Error(QStringLiteral("Файл %1 не найден").arg(path));
    const ReaderLimits limits = readerLimits(static_cast<std::uint64_t>(file.st_size));

    // Everything that loads lazily is loaded here, before the filter. Both threads allocate from
    // the main malloc arena: a second one would make the C library read /sys and /proc files.
    mallopt(M_ARENA_MAX, 1);
    sqlite3_initialize();
    unsigned char seed = 0;
    sqlite3_randomness(1, &seed);
    QHashSeed::globalSeed();
    const ImageRegion region;
    sqlite3* engine = openImageEngine(region);

    ReaderReport report;
    report.problems = readJetConfiguration(path, engine, [&] {
        // The simulated loop over processor time runs into a limit of one second.
        limitResources(limits.dataBytes, fault == "cpu" ? 1 : limits.cpuSeconds);
        confineSystemCalls();
        simulateFaultAfterConfinement(region);
    });
    // An engine without any table has no page yet; give it its header page.
    executeSql(engine, QStringLiteral("PRAGMA user_version = 1"));
    sqlite3_int64 size = 0;
    const unsigned char* image = sqlite3_serialize(engine, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (imageFull || image != region.data || size <= 0)
        throw Error(QStringLiteral("Таблицы файла %1 больше отведённых для них %2 МиБ памяти")
                        .arg(path)
                        .arg(region.size >> 20));
    report.loaded = true;
    report.imageSize = static_cast<std::uint64_t>(size);
    return report;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    std::set_new_handler(outOfMemory);
    exitWhenEngineMemoryRunsOut();
    sqlite3_config(SQLITE_CONFIG_LOG, noteFullImage, nullptr);
    // No statistics of memory use: keeping them takes a lock on every allocation of the engine.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // Qt's regular expressions would compile to executable memory, which the filter forbids.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    if (const char* value = std::getenv(ReaderFaultVariable))
        fault = value;
    // A simulated crash ends by its signal, as a real one does, and not in a sanitizer's handler,
    // whose report the filter would stop.
    if (fault == "crash")
        std::signal(SIGSEGV, SIG_DFL);

    const QString path = QFile::decodeName(argv[1]);
    ReaderReport report;
    try {
        report = read(path);
    } catch (const Error& error) {
        report = {false, error.message(), 0, {}};
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
    // Whatever libmdb printed means the file is damaged: it goes on past pages it cannot read.
    const QString where = describeJetDiagnostics(diagnostics());
    if (!where.isEmpty())
        report = {false, QStringLiteral("Файл %1 повреждён: %2").arg(path, where), 0, {}};
    return sendReport(report) ? 0 : 1;
}
