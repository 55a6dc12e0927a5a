/*
 * Runs the built kelvane-treetext program on files the tests write, and checks its exit code,
 * standard output and standard error exactly. One two-entry node list is wrapped once in a tree
 * text file and once in an SQLite Baza.mdb, and both must print the same table. Each malformed
 * input must exit with 1, print one message and write nothing to standard output.
 */
#include "store/treetext/cp1251.h"
#include "tests/store/bazafixture.h"
#include "tests/support/testpaths.h"
#include "tests/treetext/nodebytes.h"
#include "tests/treetext/qtprinters.h"
#include "tools/builder/storedtree.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QString& file) {
    QProcess process;
    process.start(test::binaryDir() + QStringLiteral("/tools/treetext/kelvane-treetext"), {file});
    // A timeout of -1 waits without limit, so a tool that hangs stalls the test rather than
    // failing it.
    process.waitForFinished(-1);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A top-level count of 1, then a root whose child count of 1 makes the next entry its child. That
// child's tab, backslash and all-ones Data exercise escaping and unsigned printing.
const QByteArray block =
    builder::int32Bytes(1) +
    builder::encodeNodeEntry({"\xCA\xEE\xED\xF4\xE8\xE3", 1, 0, 0, -1, -1, 0}) +
    builder::encodeNodeEntry({"a\tb\\", 0, 3, 4, 5, 6, 4294967295u});
// Each line holds the pre-order index, depth, name with tab and backslash as \xHH, ImageIndex,
// SelectedIndex, StateIndex, OverlayIndex and Data; the child count is not printed. Data
// 4294967295 is stored as the int32 -1 and printed back unsigned.
const QByteArray expectedOutput = "0\t0\tКонфиг\t0\t0\t-1\t-1\t0\n"
                                  "1\t1\ta\\x09b\\x5c\t3\t4\t5\t6\t4294967295\n";

TEST(TreeTextTool, StoredTreeTextFile) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "tree.txt",
                                   test::treeText("  Images = Form1.ImageList1\n  Items.Data = " +
                                                  test::hexBlock(block) + "\n"));
    const ToolRun run = runTool(path);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, expectedOutput);
}

TEST(TreeTextTool, BazaFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    const QByteArray text = test::treeText("  Items.Data = " + test::hexBlock(block) + "\n");
    test::writeSqliteBaza(path, {}, cp1251::decode(text), {});
    const ToolRun run = runTool(path);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, expectedOutput);
}

TEST(TreeTextTool, FailuresPrintTheMessage) {
    QTemporaryDir dir;
    struct Case {
        QByteArray text;
        QByteArray message;
    };
    // One entry announces a child that never follows, so reading runs past the end of the block.
    const QByteArray cut = builder::int32Bytes(1) + builder::encodeNodeEntry({"x", 1});
    const Case cases[] = {
        {test::treeText("  Left = 1.5\n"),
         "Error reading TreeView1.Left: Invalid property value\n"},
        {test::treeText("  Items.Data = " + test::hexBlock(cut) + "\n"),
         "Error reading TreeView1.Items.Data: Stream read error\n"},
        {"object TreeView1: TTreeView\n  Items.Data = {\n", "Invalid binary value on line 3\n"},
        {QByteArray(20000, '\xFF'), "Line too long on line 1\n"},
    };
    for (const auto& [text, message] : cases) {
        const ToolRun run = runTool(writeFile(dir, "bad.txt", text));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err, message);
    }
    // For a missing file the test requires only a non-empty message, not its wording.
    const ToolRun missing = runTool(dir.filePath("missing.txt"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());
}

} // namespace
} // namespace kelvane
