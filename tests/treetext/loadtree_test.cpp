#include "store/cursor.h"
#include "store/error.h"
#include "store/treetext/cp1251.h"
#include "store/treetext/loadtree.h"
#include "store/treetext/recordingtreeview.h"
#include "tests/treetext/nodebytes.h"
#include "tests/treetext/qtprinters.h"
#include "tools/builder/storedtree.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// tbstructura over rows given in the test: column 0 an id, column 1 the stored text.
class StructuraCursor : public Cursor {
public:
    explicit StructuraCursor(const QStringList& texts)
        : Cursor(QStringLiteral("tbstructura")) {
        ResultSet::Column id;
        id.name = QStringLiteral("id");
        id.kind = ResultSet::Kind::Integer;
        ResultSet::Column text;
        text.name = QStringLiteral("data");
        for (const QString& t : texts) {
            id.integers.push_back(static_cast<std::int64_t>(id.integers.size()) + 1);
            text.appendText(t.toStdString());
        }
        attach(ResultSet({id, text}, static_cast<int>(texts.size())));
    }
};

QString treeText(const QString& lines) {
    return QString::fromLatin1(test::treeText(""))
        .replace(QStringLiteral("end\n"), lines + "end\n");
}

TEST(LoadTree, NoRowsDoesNothing) {
    StructuraCursor tbstructura({});
    RecordingTreeView tree;
    LoadTree(tbstructura, tree);
    EXPECT_TRUE(tree.log().isEmpty());
    EXPECT_TRUE(tree.nodes().empty());
}

TEST(LoadTree, ReadsTheFirstRowAsWindows1251) {
    const QByteArray block =
        builder::int32Bytes(1) + builder::encodeNodeEntry({"\xC4\xE5\xF0\xE5\xE2\xEE"});
    StructuraCursor tbstructura(
        {treeText(QStringLiteral("  Hint = 'Справочники ★ €'\n  Items.Data = ") +
                  QString::fromLatin1(test::hexBlock(block)) + "\n"),
         QStringLiteral("not read")});
    RecordingTreeView tree;
    LoadTree(tbstructura, tree);
    // ★ has no Windows-1251 byte and arrives as '?'; € has one.
    ASSERT_FALSE(tree.log().isEmpty());
    EXPECT_EQ(tree.log().front(), QStringLiteral("Hint = 'Справочники ? €'"));
    ASSERT_EQ(tree.nodes().size(), 1);
    EXPECT_EQ(tree.nodes().text(0), QStringLiteral("Дерево"));
}

TEST(LoadTree, PropagatesErrors) {
    StructuraCursor broken({QStringLiteral("objekt")});
    RecordingTreeView tree;
    try {
        LoadTree(broken, tree);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("OBJECT expected on line 1"));
    }
    StructuraCursor closed({});
    closed.close();
    EXPECT_THROW(LoadTree(closed, tree), Error);
}

} // namespace
} // namespace kelvane

namespace kelvane {
namespace {

TEST(Windows1251, FromUtf8AsFromTheText) {
    const char* const texts[] = {
        "",
        "object TreeView1: TTreeView",
        "Справочники ★ € ё\xF0\x9F\x98\x80 end",
        // Malformed UTF-8: cut sequences, stray continuation bytes, overlong and surrogate forms,
        // bytes that never occur, a cut sequence at the very end.
        "a\xD0 b\xE2\x82 c\x80\x80 d\xC0\x80 e\xED\xA0\x80 f\xFF\xFE g\xF0\x9F\x98",
        "\xD0\xD0\x90\xE2\x82\xAC\xD0",
        // ASCII runs longer than a machine word, the non-ASCII between them off its boundary (two
        // literals, so that the digits do not continue the last escape).
        ("abcdefghijk\xD0\x90lmnopqrstuvwxyz0123456\xE2\x82\xAC"
         "0123456789abcdef"),
    };
    for (const std::string_view text : texts) {
        const QByteArray expected = cp1251::encode(QString::fromUtf8(text.data(), text.size()));
        QByteArray whole;
        cp1251::Utf8Encoder wholeEncoder;
        wholeEncoder.add(text, whole);
        wholeEncoder.finish(whole);
        EXPECT_EQ(whole, expected) << text;
        // In two pieces split anywhere, even inside a character, and byte by byte.
        for (std::size_t split = 0; split <= text.size(); ++split) {
            QByteArray pieces;
            cp1251::Utf8Encoder encoder;
            encoder.add(text.substr(0, split), pieces);
            encoder.add(text.substr(split), pieces);
            encoder.finish(pieces);
            EXPECT_EQ(pieces, expected) << text << " split at " << split;
        }
        QByteArray bytes;
        cp1251::Utf8Encoder encoder;
        for (const char c : text)
            encoder.add(std::string_view(&c, 1), bytes);
        encoder.finish(bytes);
        EXPECT_EQ(bytes, expected) << text;
    }
}

} // namespace
} // namespace kelvane
