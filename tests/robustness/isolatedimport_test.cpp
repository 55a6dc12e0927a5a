// The reader program as the program sees it: every way it can end, simulated through its test
// hook, gives one message naming the file and leaves the window unstarted; what it hands over is
// read-only, and nothing of it is left behind.
#include "store/database.h"
#include "store/error.h"
#include "store/memoryseal.h"
#include "store/readerlimits.h"
#include "store/readerreport.h"
#include "store/sqlstatement.h"
#include "tests/robustness/hostilefixtures.h"
#include "tests/robustness/startedprogram.h"
#include "tests/treetext/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set by clang's __has_feature check or by GCC's __SANITIZE_ADDRESS__; the two definitions are
// identical, so both may fire.
#define KELVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELVANE_ADDRESS_SANITIZER 1
#endif

using namespace kelvane;
using namespace kelvane::test;
using namespace std::chrono_literals;

namespace {

// Sets the reader's test hook for the life of the object.
class SimulatedFault {
public:
    // Only opens made while this object exists see the fault, because the destructor removes the
    // variable.
    explicit SimulatedFault(const char* fault) { qputenv(ReaderFaultVariable, fault); }
    ~SimulatedFault() { qunsetenv(ReaderFaultVariable); }
    // A copy would unset the variable a second time when destroyed, ending the fault early.
    SimulatedFault(const SimulatedFault&) = delete;
    SimulatedFault& operator=(const SimulatedFault&) = delete;
};

struct ReaderFault {
    const char* fault;
    std::chrono::milliseconds timeout;
    const char* message; // %1 is the path, %2 the reader's limit of memory (MiB) or time (s)
};

class ReaderFaultTest : public ::testing::TestWithParam<ReaderFault> {};

TEST_P(ReaderFaultTest, EndsInOneMessageAndTheWindowStaysUnstarted) {
#ifdef KELVANE_ADDRESS_SANITIZER
    if (QByteArray(GetParam().fault) == "memory")
        GTEST_SKIP() << "no memory limit under AddressSanitizer";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path);
    // The limits depend on the file's size. A template mentioning МиБ takes the memory limit in
    // MiB, e.g. a dataBytes of 268435456 shifted by 20 gives 256; any other template takes the CPU
    // seconds, and templates without %2 ignore it.
    const ReaderLimits limits = readerLimits(static_cast<std::uint64_t>(QFileInfo(path).size()));
    const QString limit = QString::fromUtf8(GetParam().message).contains(QStringLiteral("МиБ"))
                              ? QString::number(limits.dataBytes >> 20)
                              : QString::number(limits.cpuSeconds);
    const SimulatedFault fault(GetParam().fault);
    // Passed to StartedProgram; the hang case's 1 s is the "1 с" its message expects.
    StartedProgram started(path, GetParam().timeout);

    ASSERT_FALSE(started.errors.messages.isEmpty());
    EXPECT_EQ(started.errors.messages.first(),
              QString::fromUtf8(GetParam().message).arg(path, limit));
    // The database must be closed, not only the table.
    EXPECT_FALSE(started.configuration.database().isOpen());
    EXPECT_FALSE(started.configuration.ADOTable1().isOpen());
    EXPECT_TRUE(started.view.nodes().empty());
    EXPECT_EQ(started.historyCount(), 0);
}

const char* const Malformed = "Программа чтения передала таблицы файла %1 в искажённом виде";
const char* const OutOfMemory =
    "Недостаточно памяти для чтения файла %1: программе чтения отведено %2 МиБ";

INSTANTIATE_TEST_SUITE_P(
    Faults, ReaderFaultTest,
    ::testing::Values(
        ReaderFault{"forbidden-call", 60s,
                    "Чтение файла %1 остановлено: программа чтения попыталась выйти за отведённые "
                    "ей права (файл, вероятно, составлен со злым умыслом)"},
        ReaderFault{"memory", 60s, OutOfMemory}, ReaderFault{"allocation-abort", 60s, OutOfMemory},
        ReaderFault{"cpu", 60s,
                    "Чтение файла %1 остановлено: оно заняло больше %2 с процессорного времени"},
        ReaderFault{"hang", 1s,
                    "Файл %1 повреждён и не может быть прочитан: чтение не закончилось за 1 с"},
        ReaderFault{"flood", 60s,
                    "Файл %1 повреждён: библиотека чтения выдала о нём слишком много сообщений; "
                    "страница 82 не читается"},
        ReaderFault{"crash", 60s,
                    "Файл %1 повреждён: программа чтения завершилась аварийно (сигнал 11)"},
        ReaderFault{"short-report", 60s, Malformed}, ReaderFault{"garbage-image", 60s, Malformed},
        ReaderFault{"oversized-image", 60s, Malformed}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so
        // "forbidden-call" becomes "forbiddencall".
        QString name = QString::fromLatin1(info.param.fault);
        name.remove(QLatin1Char('-'));
        return name.toStdString();
    });

// Counts the entries of /proc/self/fd, a Linux path; the descriptor used for the listing appears
// in every count alike.
int openDescriptors() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

TEST(ReaderHandOver, LeavesNoDescriptorMappingOrProcessBehind) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path);
    const int before = openDescriptors();
    // Each round opens normally and closes at the end of the inner scope, then opens with a
    // crashing reader; a leak of one descriptor per round would show as a difference of ten.
    for (int i = 0; i < 10; ++i) {
        {
            Database database;
            database.open(path);
        }
        const SimulatedFault fault("crash");
        Database database;
        EXPECT_THROW(database.open(path), Error);
    }
    EXPECT_EQ(openDescriptors(), before);
    // With WNOHANG, waitpid returns -1 only when the process has no children at all, so an
    // unreaped or still-running reader would give 0 or its pid.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    // No mapping named kelvane-tables may remain once every Database is gone.
    EXPECT_FALSE(readBytes(QStringLiteral("/proc/self/maps")).contains("kelvane-tables"));
}

TEST(ReaderHandOver, TablesAreReadOnlyAndKeepTheirOrderIndexesAndCollation) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path);
    Database database;
    database.open(path);
    // id_parent = 3 picks Товары and num = 0 picks the root; ordered by name, Конф must come
    // before Товары.
    const ResultSet names = database.query(
        QStringLiteral("SELECT name FROM konfigtree WHERE id_parent = 3 OR num = 0 ORDER BY name"));
    ASSERT_EQ(names.rowCount(), 2);
    EXPECT_EQ(names.text(0, 0), QStringLiteral("Конф"));
    EXPECT_EQ(names.text(1, 0), QStringLiteral("Товары"));
    // Column 3 of EXPLAIN QUERY PLAN is SQLite's detail text; naming prosedur_id_parent shows the
    // index survived the hand-over.
    SqlStatement plan(
        database.engine(),
        QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM prosedur WHERE id_parent = 4"));
    ASSERT_TRUE(plan.step());
    EXPECT_TRUE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan.get(), 3)))
                    .contains(QLatin1String("prosedur_id_parent")));
    // The write must be refused, and the count below shows all 8 rows are still there.
    EXPECT_THROW(executeSql(database.engine(), QStringLiteral("DELETE FROM konfigtree")), Error);
    EXPECT_EQ(database.query(QStringLiteral("SELECT count(*) FROM konfigtree")).integer(0, 0), 8);
}

} // namespace

// The hand-over's region is sealed once the reader has ended; a writable mapping that outlives
// the reader for a moment (held by a process reading its figures in /proc) delays the seal
// instead of failing it, and one that stays fails it.
TEST(ReaderHandOver, SealWaitsForALingeringWritableMapping) {
    // A 4096-byte memfd that allows sealing, so sealAgainstChange can seal it.
    const auto region = [] {
        const int fd = memfd_create("seal-test", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(ftruncate(fd, 4096), 0);
        return fd;
    };
    const int unmapped = region();
    // With no mapping, the seal is placed at once even with no wait allowed.
    EXPECT_TRUE(sealAgainstChange(unmapped, 0ms));
    close(unmapped);

    const int lingering = region();
    void* mapping = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, lingering, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    // The writable mapping is released after 30 ms, well inside the 2000 ms the seal may wait.
    std::thread writer([mapping] {
        std::this_thread::sleep_for(30ms);
        munmap(mapping, 4096);
    });
    EXPECT_TRUE(sealAgainstChange(lingering, 2000ms));
    writer.join();
    close(lingering);

    const int held = region();
    void* kept = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, held, 0);
    ASSERT_NE(kept, MAP_FAILED);
    // The mapping outlives the 20 ms wait, so the seal fails.
    EXPECT_FALSE(sealAgainstChange(held, 20ms));
    munmap(kept, 4096);
    close(held);
}
