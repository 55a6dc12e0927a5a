// The command-line tools read damaged input through the program's own code: each ends with its
// message on standard error and exit status 1, never by a signal or a hang.
#include "tests/robustness/hostilefixtures.h"
#include "tests/support/testpaths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvane::test;

namespace {

// One damaged-input case: its test name, the tool to run, a function that writes the input into
// the case's temporary folder and returns the tool's arguments, and the text expected in standard
// error.
struct DamagedInput {
    const char* name;
    const char* tool; // below the build folder
    // Receives the case's own temporary folder, so any file it writes is removed with that folder
    // when the test ends.
    std::function<QStringList(const QTemporaryDir& dir)> prepare;
    const char* message; // a part of standard error
};

class DamagedInputTest : public ::testing::TestWithParam<DamagedInput> {};

TEST_P(DamagedInputTest, EndsWithItsMessageAndStatusOne) {
    // Each case gets a fresh folder, so cases that reuse the name Baza.mdb do not see each other's
    // files.
    QTemporaryDir dir;
    const QStringList arguments = GetParam().prepare(dir);
    QProcess process;
    process.start(binaryDir() + QLatin1Char('/') + QString::fromLatin1(GetParam().tool), arguments);
    // The limit is 120000 ms, two minutes. A hanging tool fails this assertion instead of blocking
    // the suite, and the exit checks below are skipped.
    ASSERT_TRUE(process.waitForFinished(120000));
    // A normal exit rules out a crash by signal. The exit code must then be exactly 1.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // On failure the whole standard error is printed, so a changed message shows what the tool
    // wrote instead.
    EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().message))) << errors.toStdString();
}

// Writes the bytes as Baza.mdb and returns that path. Later calls overwrite the same name, which
// is how damagedJet replaces the intact file with its damaged copy.
QString file(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeBytes(path, bytes);
    return path;
}

// The tiny Jet file with the page after the table definitions overwritten.
QString damagedJet(const QTemporaryDir& dir, char filler) {
    // writeJet and file use the same path, so the damaged bytes end up in the file the tool reads.
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    writeJet(path);
    QByteArray bytes = readBytes(path);
    // Each page that pagesOfType reports for type 2 keeps its first 8 bytes. The remaining
    // PageSize - 8 bytes are overwritten: page 3, for example, is filled from offset 3 * PageSize
    // + 8 to the end of that page.
    for (int page : pagesOfType(bytes, 2))
        bytes.replace(page * PageSize + 8, PageSize - 8, QByteArray(PageSize - 8, filler));
    return file(dir, bytes);
}

// Tool paths relative to the build folder. binaryDir() is prepended when a case runs.
const char* const TreeText = "tools/treetext/kelvane-treetext";
const char* const Build = "kelvane-build";
const char* const Render = "tools/render/kelvane-render";

// Arguments of kelvane-render for the folder with a Baza.mdb made of these bytes.
QStringList renderFolder(const QTemporaryDir& dir, const QByteArray& bytes, const char* num = "1") {
    // The written path is not needed: kelvane-render takes the folder, the num and the output
    // image, in that order.
    file(dir, bytes);
    return {dir.path(), QString::fromLatin1(num), dir.filePath(QStringLiteral("out.png"))};
}

// Each case is named after its name field, so these names must stay valid gtest identifiers and
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Tools, DamagedInputTest,
    ::testing::Values(
        DamagedInput{"TreeTextMissingFile", TreeText,
                     [](const QTemporaryDir& dir) {
                         // The file is never written, so the tool is given a path that does not
                         // exist.
                         return QStringList{dir.filePath(QStringLiteral("nothing.mdb"))};
                     },
                     "Не удалось открыть файл"},
        DamagedInput{"TreeTextBinaryGarbage", TreeText,
                     [](const QTemporaryDir& dir) {
                         return QStringList{file(dir, QByteArray(5000, '\xFF'))};
                     },
                     "Line too long on line 1"},
        DamagedInput{
            "TreeTextTruncatedJet", TreeText,
            [](const QTemporaryDir& dir) {
                // The intact file is written under another name, and only its first PageSize + 10
                // bytes are copied into Baza.mdb. The copy ends 10 bytes into its second page.
                writeJet(dir.filePath(QStringLiteral("whole.mdb")));
                return QStringList{file(
                    dir, readBytes(dir.filePath(QStringLiteral("whole.mdb"))).left(PageSize + 10))};
            },
            "повреждён"},
        DamagedInput{"TreeTextJetWithoutTableDefinitions", TreeText,
                     [](const QTemporaryDir& dir) { return QStringList{damagedJet(dir, '\xFF')}; },
                     "Baza.mdb"},
        DamagedInput{"BuildMalformedDescription", Build,
                     [](const QTemporaryDir& dir) {
                         // The description's first line is indented and its second is not. The
                         // output Baza.mdb does not exist before the run.
                         const QString description = dir.filePath(QStringLiteral("bad.kcfg"));
                         writeBytes(description, "    Общие | CommonNode\nКонф | Configuration\n");
                         return QStringList{description, dir.filePath(QStringLiteral("Baza.mdb"))};
                     },
                     "bad.kcfg"},
        DamagedInput{"BuildBinaryDescription", Build,
                     [](const QTemporaryDir& dir) {
                         const QString description = dir.filePath(QStringLiteral("bad.kcfg"));
                         // The explicit length of 8 keeps the leading NUL byte and the bytes after
                         // it. Without the length, the constructor would stop at that NUL and
                         // write an empty file.
                         writeBytes(description, QByteArray("\0\xFF\xFE|\n\t|\x80", 8));
                         return QStringList{description, dir.filePath(QStringLiteral("Baza.mdb"))};
                     },
                     "bad.kcfg"},
        DamagedInput{"BuildUnwritableOutput", Build,
                     [](const QTemporaryDir& dir) {
                         // The output lies in folders that do not exist, so the tool cannot create
                         // the file.
                         return QStringList{
                             QStringLiteral("--synthetic"), QStringLiteral("100"),
                             dir.filePath(QStringLiteral("no/such/folder/Baza.mdb"))};
                     },
                     "Baza.mdb"},
        DamagedInput{"BuildNegativeSynthetic", Build,
                     [](const QTemporaryDir& dir) {
                         // A negative count for --synthetic.
                         return QStringList{QStringLiteral("--synthetic"), QStringLiteral("-5"),
                                            dir.filePath(QStringLiteral("Baza.mdb"))};
                     },
                     ""},
        DamagedInput{"RenderRandomBytes", Render,
                     [](const QTemporaryDir& dir) {
                         // Three whole pages of one repeated byte, a size a database could have,
                         // which the tool must still reject.
                         return renderFolder(dir, QByteArray(3 * PageSize, '\x5A'));
                     },
                     "не является базой данных Jet 4.0 или SQLite"},
        DamagedInput{
            "RenderTruncatedJet", Render,
            [](const QTemporaryDir& dir) {
                // Keeps the first five pages of an intact file.
                writeJet(dir.filePath(QStringLiteral("whole.mdb")));
                return renderFolder(
                    dir, readBytes(dir.filePath(QStringLiteral("whole.mdb"))).left(5 * PageSize));
            },
            "повреждён"},
        DamagedInput{"RenderJetWithoutTableDefinitions", Render,
                     [](const QTemporaryDir& dir) {
                         // Fills the pages with zero bytes instead of 0xFF. The returned path is
                         // unused because the render tool is given the folder.
                         damagedJet(dir, '\0');
                         return QStringList{dir.path(), QStringLiteral("1"),
                                            dir.filePath(QStringLiteral("out.png"))};
                     },
                     "Baza.mdb"},
        DamagedInput{"RenderNumBeyondTheTable", Render,
                     [](const QTemporaryDir& dir) {
                         // An intact file, asked for the smallest 32-bit num, which no row has.
                         writeJet(dir.filePath(QStringLiteral("Baza.mdb")));
                         return QStringList{dir.path(), QStringLiteral("-2147483648"),
                                            dir.filePath(QStringLiteral("out.png"))};
                     },
                     "Запись с num -2147483648 не найдена"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
