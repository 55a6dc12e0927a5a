// Files on which the Jet reader itself failed, read in this process so that a fault in our own
// reading code is not hidden by the reader program.
#include "store/error.h"
#include "store/jetreader.h"
#include "tests/support/testpaths.h"
#include "tests/treetext/qtprinters.h"

#include <gtest/gtest.h>

using namespace kelvane;

namespace {

QString corpusFile(const char* target, const char* name) {
    return test::sourceDir() + QStringLiteral("/tests/fuzz/corpus/%1/%2")
                                   .arg(QLatin1String(target), QLatin1String(name));
}

// The table definition of structura damaged so that its columns cannot be read: the reader used
// to walk the missing column list.
TEST(JetReaderRegression, UnreadableColumnsAreAnErrorOfThatTable) {
    JetReader reader(corpusFile("fuzz_jet", "unreadable-columns.mdb"));
    EXPECT_FALSE(reader.columns(QStringLiteral("konfigtree")).empty());
    try {
        reader.columns(QStringLiteral("structura"));
        FAIL() << "the columns of structura were read";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Не удалось прочитать столбцы таблицы structura"));
    }
}

// The catalog's definition points at a map of its pages on a row that does not exist: libmdb read
// the map as a null pointer and crashed walking it.
TEST(JetReaderRegression, AMissingPageMapIsDamageNotACrash) {
    const QString path = corpusFile("fuzz_jetreader", "missing-page-map.mdb");
    JetReader reader(path);
    try {
        reader.tableNames();
        FAIL() << "the catalog was read";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Файл %1 повреждён: описание таблицы на странице 2 ссылается на "
                                 "отсутствующую карту страниц (страница 1, строка 6)")
                      .arg(path));
    }
}

// A catalog row whose property blob holds a record of length 0: libmdb's catalog function looped
// over it for ever. The catalog is read without the properties.
TEST(JetReaderRegression, ACatalogWithLoopingPropertiesIsReadWithoutThem) {
    JetReader reader(corpusFile("fuzz_jetreader", "looping-properties.mdb"));
    EXPECT_EQ(reader.tableNames(), QStringList{QStringLiteral("Table1")});
}

} // namespace
