/*
 * Checks the search index over configuration tree names and procedure or function names. The suite
 * builds a SQLite database from the tree description once, reads the index from it, and shares it
 * through static members that live from SetUpTestSuite until TearDownTestSuite. found() turns each
 * result into "name (path)" text, prefixed for procedures and functions, so whole result lists
 * compare as strings. The tests cover ranking, case and ё/е folding, the split between the total
 * and the listed entries, node numbers and image indexes, and search over broken links or a closed
 * database.
 */
#include "navigation/findindex.h"
#include "store/database.h"
#include "tools/builder/configuration.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvane;

namespace {

// In tree order; procedures follow their object.
const char* const Description = R"(ТорговляСкладом | Configuration
    Общие | CommonNode
        Web-сервисы | WebServices
            WebСклад | WebService
        Роли | Roles
            Менеджер | Role
    Справочники | Catalogs
        Номенклатура | Catalog
            Реквизиты | AttributesGroup
                Артикул | Attribute
            процедура ПередЗаписью
            функция ПолучитьОсновнуюЕдиницу
        Ёмкости | Catalog
        Товар | Catalog
    Документы | Documents
        РеализацияТоваровУслуг | Document
            процедура ОбработкаПроведения
            процедура ПередЗаписью
        Товары | Document
        ЕмкостьТары | Document
)";

// All TEST_F cases here only read the index, so one database and one index serve the whole suite.
class FindIndexTest : public ::testing::Test {
protected:
    // The temporary folder is heap-held so it outlives this function; the Database is local and
    // closes on return, so later searches rely only on what FindIndex::read put into the index.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        const QString path = dir->filePath(QStringLiteral("Baza.mdb"));
        const builder::Tables tables =
            builder::buildTables(builder::parseDescription(QString::fromUtf8(Description)));
        // The description passes through parse, build and write before the index reads it back, so
        // the tests see rows as the builder stores them.
        builder::writeTables(path, tables.all(), builder::Format::Sqlite);
        Database database;
        database.open(path);
        index = new FindIndex(FindIndex::read(database));
    }
    // The index is deleted before the folder whose file it was read from.
    static void TearDownTestSuite() {
        delete index;
        delete dir;
    }

    // "name (path)" of each result; procedures and functions marked.
    static std::vector<std::string> found(const char* text, int limit = 1000) {
        std::vector<std::string> lines;
        // The default limit of 1000 is above the number of named nodes and procedures in the
        // description, so every match is listed.
        for (int entry : index->search(QString::fromUtf8(text), limit).entries) {
            QString line = index->name(entry);
            // Only these two kinds get a prefix; tree nodes show the bare name.
            if (index->kind(entry) == FindIndex::Kind::Procedure)
                line.prepend(QStringLiteral("процедура "));
            if (index->kind(entry) == FindIndex::Kind::Function)
                line.prepend(QStringLiteral("функция "));
            lines.push_back((line + QStringLiteral(" (") + index->path(entry) + QLatin1Char(')'))
                                .toStdString());
        }
        return lines;
    }

    // Inline static members need no definition outside the class.
    static inline QTemporaryDir* dir = nullptr;
    static inline FindIndex* index = nullptr;
};

TEST_F(FindIndexTest, RanksExactThenPrefixThenSubstringEachInTreeOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // "товар" shows the three groups: Товар is the exact match, Товары starts with the text, and
    // РеализацияТоваровУслуг only contains it. "ЁМКОСТЬ" finds ЕмкостьТары but not Ёмкости, which
    // has no ь. "  Роли " shows surrounding blanks are dropped, and blank text finds nothing.
    const Case cases[] = {
        {"товар",
         {"Товар (Справочники -> Товар)", "Товары (Документы -> Товары)",
          "РеализацияТоваровУслуг (Документы -> РеализацияТоваровУслуг)"}},
        {"ТОВАРЫ", {"Товары (Документы -> Товары)"}},
        // ё and е are one letter, in the name and in the typed text.
        {"емкост", {"Ёмкости (Справочники -> Ёмкости)", "ЕмкостьТары (Документы -> ЕмкостьТары)"}},
        {"ЁМКОСТЬ", {"ЕмкостьТары (Документы -> ЕмкостьТары)"}},
        {"ёмкости", {"Ёмкости (Справочники -> Ёмкости)"}},
        // Latin and mixed names.
        {"web",
         {"Web-сервисы (Общие -> Web-сервисы)", "WebСклад (Общие -> Web-сервисы -> WebСклад)"}},
        {"bсклад", {"WebСклад (Общие -> Web-сервисы -> WebСклад)"}},
        {"-С", {"Web-сервисы (Общие -> Web-сервисы)"}},
        // Procedures and functions carry the path of their object.
        {"обработкапроведения",
         {"процедура ОбработкаПроведения (Документы -> РеализацияТоваровУслуг)"}},
        {"передзап",
         {"процедура ПередЗаписью (Справочники -> Номенклатура)",
          "процедура ПередЗаписью (Документы -> РеализацияТоваровУслуг)"}},
        {"единиц", {"функция ПолучитьОсновнуюЕдиницу (Справочники -> Номенклатура)"}},
        {"артикул", {"Артикул (Справочники -> Номенклатура -> Реквизиты -> Артикул)"}},
        {"  Роли ", {"Роли (Общие -> Роли)"}},
        {"торговлясклад", {"ТорговляСкладом (ТорговляСкладом)"}},
        {"", {}},
        {"   ", {}},
        {"нет такого", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(c.text), c.expected) << c.text;
}

TEST_F(FindIndexTest, CountsEveryMatchAndListsOnlyTheLimit) {
    // With no limit, "р" matches 15 entries; a limit of 3 keeps that total but lists only three.
    const FindIndex::Result all = index->search(QStringLiteral("р"));
    const FindIndex::Result first = index->search(QStringLiteral("р"), 3);
    EXPECT_EQ(all.total, 15);
    EXPECT_EQ(first.total, all.total);
    ASSERT_EQ(first.entries.size(), 3u);
    // The limited list equals the start of the full list, so the limit cuts the ranked order
    // rather than ranking again.
    EXPECT_TRUE(std::equal(first.entries.begin(), first.entries.end(), all.entries.begin()));
    // No name equals "р", so the prefix group leads, and Роли comes before Реквизиты in tree
    // order.
    EXPECT_EQ(found("р", 2),
              (std::vector<std::string>{"Роли (Общие -> Роли)",
                                        "Реквизиты (Справочники -> Номенклатура -> Реквизиты)"}));
}

// A procedure result opens the same node as its object: РеализацияТоваровУслуг has num 13, its
// place in the description counting the root as 0. The procedure has image index -1, and the
// object has an image.
TEST_F(FindIndexTest, EntriesOpenTheirTreeNode) {
    const FindIndex::Result procedure = index->search(QStringLiteral("ОбработкаПроведения"));
    ASSERT_EQ(procedure.entries.size(), 1u);
    const FindIndex::Result object = index->search(QStringLiteral("РеализацияТоваровУслуг"));
    ASSERT_EQ(object.entries.size(), 1u);
    EXPECT_EQ(index->num(procedure.entries[0]), index->num(object.entries[0]));
    EXPECT_EQ(index->num(object.entries[0]), 13);
    EXPECT_EQ(index->imageIndex(procedure.entries[0]), -1);
    EXPECT_GE(index->imageIndex(object.entries[0]), 0);
}

// Each node row gives num, parent num, name and a fourth value; the procedure row gives object num
// 42, its name and false.
TEST(FindIndex, BrokenLinksAndMissingTablesStillSearch) {
    // A parent loop (5 <-> 6), a parent that does not exist (7) and a procedure without object.
    const FindIndex index({{0, 0, QStringLiteral("Корень"), 0},
                           {5, 6, QStringLiteral("Петля"), 1},
                           {6, 5, QStringLiteral("Петля2"), 1},
                           {7, 99, QStringLiteral("Сирота"), 1}},
                          {{42, QStringLiteral("Петлять"), false}});
    const FindIndex::Result loop = index.search(QStringLiteral("петл"));
    // "петл" matches both loop nodes and the procedure Петлять.
    ASSERT_EQ(loop.total, 3);
    // The path walk stops when the loop comes back round and still ends with the two looping
    // names.
    EXPECT_TRUE(index.path(loop.entries[0]).endsWith(QStringLiteral(" -> Петля2 -> Петля")));
    // The procedure whose object 42 has no row gets an empty path but keeps num 42 for opening.
    EXPECT_EQ(index.path(loop.entries[2]), QString());
    EXPECT_EQ(index.num(loop.entries[2]), 42);
    const FindIndex::Result orphan = index.search(QStringLiteral("сирота"));
    ASSERT_EQ(orphan.total, 1);
    // A parent num with no row ends the path, so the orphan's path is its own name.
    EXPECT_EQ(index.path(orphan.entries[0]), QStringLiteral("Сирота"));

    // A Database that was never opened gives an empty index, and a default-built index finds
    // nothing.
    Database closed;
    EXPECT_EQ(FindIndex::read(closed).size(), 0);
    EXPECT_EQ(FindIndex().search(QStringLiteral("а")).total, 0);
}

} // namespace
