// Files that are no readable Jet 4.0 database at all: the connection fails with one clear
// message, the later opens report that it is not open, and the window stays in its unstarted
// state with an empty tree.
#include "store/error.h"
#include "tests/robustness/hostilefixtures.h"
#include "tests/robustness/startedprogram.h"
#include "tests/treetext/qtprinters.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

QByteArray truncatedJet(const QString& path,
                        const std::function<qsizetype(const QByteArray&)>& at) {
    writeJet(path);
    const QByteArray whole = readBytes(path);
    return whole.left(at(whole));
}

struct HostileFile {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* message; // %1 is the path, %2 its folder
};

class HostileFileTest : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileTest, ConnectionFailsWithItsMessageAndTheWindowStaysUnstarted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    GetParam().make(path);
    StartedProgram started(path);

    ASSERT_FALSE(started.errors.messages.isEmpty());
    EXPECT_EQ(started.errors.messages.first(),
              QString::fromUtf8(GetParam().message).arg(path, dir.path()));
    EXPECT_FALSE(started.configuration.ADOTable1().isOpen());
    EXPECT_TRUE(started.view.nodes().empty());
    EXPECT_EQ(started.configuration.state().TreeSyncEnabled, 0);
    EXPECT_EQ(started.historyCount(), 0);
    EXPECT_FALSE(started.configuration.sections().MemRazdel().isOpen());
    EXPECT_FALSE(started.view.pagesHidden());
    // Each later move of the current record reports that the table is not open.
    const int shown = static_cast<int>(started.errors.messages.size());
    started.configuration.run([&] { started.configuration.jumps().dxBarButton1Click(); });
    EXPECT_EQ(started.errors.messages.size(), shown + 1);
}

const char* const NotADatabase = "Файл %1 не является базой данных Jet 4.0 или SQLite";

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        HostileFile{"Missing", [](const QString&) {},
                    "Файл базы данных %1 не найден: в папке %2 нет файла Baza.mdb"},
        HostileFile{"Empty", [](const QString& path) { writeBytes(path, {}); }, NotADatabase},
        HostileFile{"RandomBytes",
                    [](const QString& path) {
                        QRandomGenerator random(7);
                        QByteArray bytes(8 * PageSize, Qt::Uninitialized);
                        for (char& byte : bytes)
                            byte = static_cast<char>(random.bounded(256));
                        writeBytes(path, bytes);
                    },
                    NotADatabase},
        HostileFile{
            "TextFile",
            [](const QString& path) {
                writeBytes(path,
                           QStringLiteral("Конф | Configuration\n  Общие | CommonNode\n").toUtf8());
            },
            NotADatabase},
        HostileFile{"TruncatedInsidePageZero",
                    [](const QString& path) {
                        writeBytes(path, truncatedJet(path, [](const QByteArray&) { return 100; }));
                    },
                    "Файл %1 повреждён: его длина 100 байт меньше двух страниц базы данных Jet 4.0 "
                    "(по 4096 байт)"},
        HostileFile{"TruncatedInsideAPage",
                    [](const QString& path) {
                        writeBytes(path, truncatedJet(path, [](const QByteArray&) {
                                       return 3 * PageSize + 1000;
                                   }));
                    },
                    "Файл %1 повреждён: его длина 13288 байт не кратна размеру страницы базы "
                    "данных Jet 4.0 (4096 байт)"},
        HostileFile{"TruncatedBeforeTheLastTableDefinition",
                    [](const QString& path) {
                        writeBytes(path, truncatedJet(path, [](const QByteArray& whole) {
                                       return qsizetype{pagesOfType(whole, 2).back()} * PageSize;
                                   }));
                    },
                    "Файл %1 повреждён: ссылка за конец файла (смещение 40960); страница 10 не "
                    "читается"},
        HostileFile{"TruncatedBeforeTheLastDataPage",
                    [](const QString& path) {
                        writeBytes(path, truncatedJet(path, [](const QByteArray& whole) {
                                       return qsizetype{pagesOfType(whole, 1).back()} * PageSize;
                                   }));
                    },
                    "Файл %1 повреждён: страница 10 из карты таблицы не читается или принадлежит "
                    "другой таблице"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard error of this process redirected into a file for the life of the object.
class CapturedStandardError {
public:
    CapturedStandardError()
        : saved_(dup(STDERR_FILENO)) {
        file_.open();
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    QByteArray text() { return readBytes(file_.fileName()); }

private:
    int saved_;
    QTemporaryFile file_;
};

// libmdb prints what it cannot read and goes on; none of its lines reaches this process's
// standard error, they become the message instead.
TEST(DamagedJet, LibraryLinesBecomeTheMessageAndStayOffTheTerminal) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeBytes(path, truncatedJet(path, [](const QByteArray& whole) {
                   return qsizetype{pagesOfType(whole, 1).back()} * PageSize;
               }));
    CapturedStandardError captured;
    Database database;
    try {
        database.open(path);
        ADD_FAILURE() << "the damaged file opened";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Файл %1 повреждён: ").arg(path)))
            << error.message().toStdString();
    }
    EXPECT_EQ(captured.text(), QByteArray());
}

// A file grown to 2 GiB with empty pages (sparse here, so cheap to make): the pages that no table
// refers to are never read, and nothing is sized by the file's length but the reader's limits.
TEST(LargeJet, TwoGibibytesOfEmptyPagesAfterTheTablesOpenAsTheTables) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path);
    ASSERT_TRUE(QFile::resize(path, qint64{2} << 30));
    Database database;
    database.open(path);
    for (const char* table : {"konfigtree", "structura", "prosedur"})
        EXPECT_EQ(database.tableProblem(QString::fromLatin1(table)), QString()) << table;
    EXPECT_EQ(database.query(QStringLiteral("SELECT count(*) FROM konfigtree")).integer(0, 0), 8);
}

// Every cut at a page boundary either fails the connection with a message or leaves tables
// reported as unusable; the process reading it survives each one.
TEST(TruncatedJet, EveryPageBoundaryEndsInAMessage) {
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.mdb"));
    writeJet(whole);
    const QByteArray bytes = readBytes(whole);
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    for (qsizetype size = 2 * PageSize; size < bytes.size(); size += PageSize) {
        writeBytes(path, bytes.left(size));
        Database database;
        QString message;
        try {
            database.open(path);
            for (const char* table : {"konfigtree", "structura", "prosedur"})
                message += database.tableProblem(QString::fromLatin1(table));
        } catch (const Error& error) {
            message = error.message();
        }
        EXPECT_FALSE(message.isEmpty()) << "cut at " << size;
    }
}

} // namespace
