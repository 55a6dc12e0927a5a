/*
 * Checks the Access (Jet) file reader against the mdb-json command-line exporter and against fixed
 * values. Each reader test opens a JetReader and reads a table through readTable, which keeps only
 * integer and text columns and turns each field into a QVariant. It then compares the rows with
 * the exporter's JSON lines or with known expectations; some tests first write the database
 * themselves with jet::writeDatabase. The last group feeds stored UTF-16LE bytes to
 * JetTextDecoder, whole and in pieces, and compares the UTF-8 it yields.
 */
#include "store/error.h"
#include "store/jetreader.h"
#include "store/jettext.h"
#include "tests/support/testpaths.h"
#include "tools/jetwriter/jetwriter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Folder of sample .mdb files under the source tree; the first test reads every file found here.
QString accessFolder() {
    return test::sourceDir() + "/tests/data/jet";
}

// One table as read: its full column list, the indexes of the columns asked for, and per row one
// QVariant for each asked column, in the order of positions.
struct Table {
    std::vector<SourceColumn> columns;
    std::vector<int> positions; // the integer and text columns that are compared
    std::vector<std::vector<QVariant>> rows;
};

// Only integer and text columns are requested, so row[i] belongs to columns[positions[i]], not to
// columns[i].
Table readTable(JetReader& reader, const QString& name) {
    Table table;
    table.columns = reader.columns(name);
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].kind == SourceColumn::Kind::Integer || table.columns[i].isText())
            table.positions.push_back(static_cast<int>(i));
    reader.readRows(name, table.positions, [&](const std::vector<SourceField>& fields) {
        std::vector<QVariant> row;
        for (const SourceField& field : fields) {
            // Integers become qlonglong, texts a QString made from the UTF-8 bytes, and any other
            // kind an invalid QVariant, which the tests below treat as NULL.
            if (field.kind == SourceField::Kind::Integer)
                row.emplace_back(static_cast<qlonglong>(field.integer));
            else if (field.kind == SourceField::Kind::Text)
                row.emplace_back(QString::fromUtf8(field.text.data(),
                                                   static_cast<qsizetype>(field.text.size())));
            else
                row.emplace_back();
        }
        table.rows.push_back(std::move(row));
    });
    return table;
}

// The rows as the command-line exporter prints them, one JSON object per row; NULL and empty
// fields are left out there.
std::vector<QJsonObject> exportedRows(const QString& file, const QString& table) {
    QProcess process;
    // Runs the exporter on the file and waits up to a minute; a timeout fails the test, yet
    // whatever was printed is still parsed.
    process.start("mdb-json", {file, table});
    EXPECT_TRUE(process.waitForFinished(60000));
    std::vector<QJsonObject> rows;
    // Each non-blank output line is parsed as its own JSON document; a line that is not a JSON
    // object yields an empty object.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            rows.push_back(QJsonDocument::fromJson(line).object());
    return rows;
}

TEST(JetReader, EveryAccessFileReadsAsTheExporterPrintsIt) {
    // Every .mdb in the folder is checked; an empty folder fails instead of passing with nothing
    // tested.
    const QStringList files = QDir(accessFolder()).entryList({"*.mdb"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QString file = accessFolder() + "/" + name;
        JetReader reader(file);
        for (const QString& tableName : reader.tableNames()) {
            SCOPED_TRACE((name + " " + tableName).toStdString());
            const Table table = readTable(reader, tableName);
            const std::vector<QJsonObject> expected = exportedRows(file, tableName);
            // Rows are compared by index below, so both sides must list the same number of rows in
            // the same order.
            ASSERT_EQ(table.rows.size(), expected.size());
            for (std::size_t r = 0; r < expected.size(); ++r) {
                for (std::size_t i = 0; i < table.positions.size(); ++i) {
                    const SourceColumn& column =
                        table.columns[static_cast<std::size_t>(table.positions[i])];
                    const QVariant& ours = table.rows[r][i];
                    // The exported object is looked up by column name because the exporter omits
                    // NULL and empty fields, so positions cannot be used.
                    const QJsonValue theirs = expected[r].value(column.name);
                    SCOPED_TRACE(column.name.toStdString() + " row " + std::to_string(r));
                    if (column.kind == SourceColumn::Kind::Integer) {
                        // A missing integer key means NULL, so ours must be invalid; for text, a
                        // missing key turns into an empty string, which matches an empty or NULL
                        // text read as ours.
                        if (theirs.isUndefined())
                            EXPECT_FALSE(ours.isValid());
                        else
                            EXPECT_EQ(ours.toLongLong(), theirs.toInteger());
                    } else {
                        EXPECT_EQ(ours.toString(), theirs.toString());
                    }
                }
            }
        }
    }
}

TEST(JetReader, RowsComeInStoredOrder) {
    // The expected order below is not ascending, so the reader must return rows as they are stored
    // and not sorted by any key.
    JetReader reader(accessFolder() + "/jackcess-overflowTestV2003.mdb");
    const Table table = readTable(reader, "Table1");
    std::vector<int> order;
    for (const auto& row : table.rows) {
        for (const QVariant& field : row) {
            const QString text = field.toString();
            // The row number is the one digit after the "row" prefix in the first text field
            // starting with it; e.g. "row4" gives 4.
            if (text.startsWith("row")) {
                order.push_back(text.mid(3, 1).toInt());
                break;
            }
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 6, 7, 3, 5}));
}

TEST(JetReader, FindsTablesCaseInsensitivelyAndReadsUnicodeText) {
    JetReader reader(accessFolder() + "/jackcess-testUnicodeCompV2003.mdb");
    // findTable matches case-insensitively and returns the stored spelling; an unknown name gives
    // an empty optional.
    EXPECT_EQ(reader.findTable("TABLE"), QString("Table"));
    EXPECT_FALSE(reader.findTable("konfigtree"));
    const Table table = readTable(reader, "Table");
    QStringList texts;
    for (const auto& row : table.rows)
        texts << row.back().toString();
    EXPECT_TRUE(texts.contains("Мир"));
    EXPECT_TRUE(texts.contains("ääkkösiä"));

    JetReader empty(accessFolder() + "/jackcess-empty-V2000.mdb");
    // A database without user tables lists no table names.
    EXPECT_TRUE(empty.tableNames().isEmpty());
}

// Integers are read from the row itself: each width with its limits, -1 and NULL, next to text
// columns that libmdb still converts.
TEST(JetReader, IntegersOfEveryWidthKeepTheirLimitsSignAndNull) {
    using jet::ColumnType;
    using Value = jet::Value;
    // Wraps an int64 as a jet::Value; an empty Value{} is written as NULL.
    const auto integer = [](std::int64_t value) { return Value{value}; };
    // Rows hold the lower limit and the upper limit of each width, then -1 (1 for the unsigned
    // Byte), then NULL. The text column mixes a Cyrillic word, NULL, an empty string and one
    // letter.
    const jet::TableDefinition table{
        QStringLiteral("numbers"),
        {{QStringLiteral("id"), ColumnType::AutoNumber},
         {QStringLiteral("b"), ColumnType::Byte},
         {QStringLiteral("t"), ColumnType::Text},
         {QStringLiteral("i"), ColumnType::Integer},
         {QStringLiteral("l"), ColumnType::Long}},
        {{integer(1), integer(0), Value{QStringLiteral("Мир")}, integer(-32768),
          integer(-2147483648LL)},
         {integer(2), integer(255), Value{}, integer(32767), integer(2147483647LL)},
         {integer(3), integer(1), Value{QString()}, integer(-1), integer(-1)},
         {integer(2147483647LL), Value{}, Value{QStringLiteral("b")}, Value{}, Value{}}}};
    // The database is written to a temporary folder that is removed when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Baza.mdb"));
    jet::writeDatabase(file, {table});

    JetReader reader(file);
    const Table read = readTable(reader, table.name);
    // An invalid QVariant is how readTable reports a NULL field.
    const QVariant null;
    const auto number = [](qlonglong value) { return QVariant(value); };
    // A NULL text reads back as an empty QString, while NULL integers stay invalid; the AutoNumber
    // column keeps its explicit values, up to the Long maximum.
    const std::vector<std::vector<QVariant>> expected{
        {number(1), number(0), QVariant(QStringLiteral("Мир")), number(-32768),
         number(-2147483648LL)},
        {number(2), number(255), QVariant(QString()), number(32767), number(2147483647LL)},
        {number(3), number(1), QVariant(QString()), number(-1), number(-1)},
        {number(2147483647LL), null, QVariant(QStringLiteral("b")), null, null}};
    ASSERT_EQ(read.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (std::size_t i = 0; i < expected[r].size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(i));
            // Validity is compared on its own so that a NULL read as a value, or a value read as
            // NULL, is reported plainly.
            EXPECT_EQ(read.rows[r][i].isValid(), expected[r][i].isValid());
            EXPECT_EQ(read.rows[r][i], expected[r][i]);
        }
}

// Texts are decoded from the row itself as libmdb converts them: a surrogate code unit becomes
// '?', a text ends at its first NUL; the exporter prints the same.
TEST(JetReader, TextsReadFromTheRowAreWhatTheExporterPrints) {
    // Inputs cover Cyrillic, an accented Latin letter, a character outside the BMP stored as a
    // surrogate pair, an embedded NUL, 255 copies of one non-Latin character, and the empty text.
    const QStringList texts{QStringLiteral("Мир"),
                            QStringLiteral("café"),
                            QString::fromUtf8("a😀b"),
                            QStringLiteral("x") + QChar(0) + QStringLiteral("y"),
                            QStringLiteral("Āb"),
                            QString(255, QChar(0x4E2D)),
                            QString()};
    // Pairs with texts by index: the surrogate pair becomes two '?', and the text with a NUL stops
    // after "x".
    const QStringList expected{QStringLiteral("Мир"),
                               QStringLiteral("café"),
                               QStringLiteral("a??b"),
                               QStringLiteral("x"),
                               QStringLiteral("Āb"),
                               QString(255, QChar(0x4E2D)),
                               QString()};
    jet::TableDefinition table{QStringLiteral("texts"),
                               {{QStringLiteral("n"), jet::ColumnType::Long},
                                {QStringLiteral("t"), jet::ColumnType::Text}},
                               {}};
    // Column n holds the row's index, so each read row lines up with texts by position.
    for (const QString& text : texts)
        table.rows.push_back(
            {jet::Value{static_cast<std::int64_t>(table.rows.size())}, jet::Value{text}});
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Baza.mdb"));
    jet::writeDatabase(file, {table});

    JetReader reader(file);
    const Table read = readTable(reader, table.name);
    const std::vector<QJsonObject> exported = exportedRows(file, table.name);
    // Both the reader and the exporter must give one row per input text before the values are
    // compared.
    ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(expected.size()));
    ASSERT_EQ(exported.size(), read.rows.size());
    for (std::size_t r = 0; r < read.rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(read.rows[r][1].toString(), expected[static_cast<qsizetype>(r)]);
        // The exporter leaves out an empty text, and a missing key converts to an empty string, so
        // the empty case still matches.
        EXPECT_EQ(read.rows[r][1].toString(), exported[r].value(QStringLiteral("t")).toString());
    }
}

// Stored bytes fed to the decoder, and the text whose UTF-8 form it must produce.
struct TextCase {
    QByteArray stored;
    QString expected;
};

// The text as Jet stores it uncompressed: UTF-16LE.
QByteArray storedUtf16(const QString& text) {
    // Each UTF-16 code unit is appended low byte first; e.g. unit 0x0410 becomes the bytes 0x10
    // 0x04.
    QByteArray stored;
    for (QChar unit : text)
        stored.append(static_cast<char>(unit.unicode() & 0xFF))
            .append(static_cast<char>(unit.unicode() >> 8));
    return stored;
}

// A text whose surrogate pair straddles the 65,536th code unit, where the conversion to UTF-8 goes
// piece by piece.
TextCase straddlingPair() {
    // 65,535 'a' units put the high surrogate at index 65535 and the low one at 65536, so the pair
    // is split across the boundary.
    const QString text = QString(65535, QLatin1Char('a')) + QString::fromUtf8("😀") + u'b';
    return {storedUtf16(text), text};
}

// A damaged text of lone high surrogates across the piece boundaries: each waits for a low half
// that never comes.
TextCase highSurrogates() {
    // 140,000 lone high surrogates span more than two 65,536-unit pieces; the decoder must yield
    // what QString::toUtf8 makes of them.
    const QString text = QString(140000, QChar(0xD800)) + u'b';
    return {storedUtf16(text), text};
}

class JetTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JetTextTest, Decodes) {
    // Decodes the whole value in one add call; finish returns the UTF-8 bytes.
    JetTextDecoder decoder;
    decoder.add(GetParam().stored.constData(), GetParam().stored.size());
    EXPECT_EQ(decoder.finish(), GetParam().expected.toUtf8());
}

// A memo value arrives page by page: every cut, inside a two-byte unit, a surrogate pair or the
// FF FE header included, decodes as the whole value does.
TEST_P(JetTextTest, DecodesTheSameInPiecesOfAnySize) {
    const QByteArray& stored = GetParam().stored;
    const QByteArray whole = GetParam().expected.toUtf8();
    // Sizes 1 and 3 cut inside two-byte units, 2 cuts between them, and the odd 4093 moves every
    // cut to a different spot within the value.
    for (qsizetype size : {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{4093}}) {
        SCOPED_TRACE(size);
        // This decoder is given the total stored size up front, unlike the one in Decodes.
        JetTextDecoder decoder(stored.size());
        for (qsizetype at = 0; at < stored.size(); at += size)
            decoder.add(stored.constData() + at, std::min(size, stored.size() - at));
        EXPECT_EQ(decoder.finish(), whole);
    }
}

// The odd lengths show that a trailing half unit is dropped: three bytes give only "A", and a lone
// 0xFF gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetTextTest,
    ::testing::Values(TextCase{QByteArray(), QString()}, TextCase{QByteArray("A\0b\0", 4), "Ab"},
                      TextCase{QByteArray("\x1c\x04\x38\x04\x40\x04", 6), "Мир"},
                      TextCase{QByteArray("\xff\xfe"
                                          "abc",
                                          5),
                               "abc"},
                      TextCase{QByteArray("\xff\xfe"
                                          "ab\0\x1c\x04\0c",
                                          9),
                               "abМc"},
                      TextCase{QByteArray("\x3d\xd8\x00\xde", 4), QString::fromUtf8("😀")},
                      TextCase{QByteArray("\xff\xfe"
                                          "a\0A\0",
                                          6),
                               "aA"},
                      TextCase{QByteArray("A\0b", 3), "A"}, TextCase{QByteArray("\xff", 1), ""},
                      straddlingPair(), highSurrogates()));

} // namespace
} // namespace kelvane
