/*
 * Builds the small Jet fixture that the robustness tests start from, plus raw-byte helpers for
 * damaging it. tinyTables parses the indented description into tables, and writeJet lets an
 * optional edit change those tables before writing them in Jet format, so every test begins from
 * the same tree. writeBytes and readBytes wrap QFile with gtest checks, and pagesOfType scans the
 * written bytes page by page so a test can cut the file at a chosen page.
 */
#include "tests/robustness/hostilefixtures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace kelvane::test {

namespace {

const char* const TinyDescription = "Конф | Configuration\n"
                                    "  Общие | CommonNode\n"
                                    "    Роли | Roles\n"
                                    "  Справочники | Catalogs\n"
                                    "    Товары | Catalog\n"
                                    "      Реквизиты | AttributesGroup\n"
                                    "        Цена | Attribute type=Ч imageindextype=2\n"
                                    "      процедура ПередЗаписью\n"
                                    "      функция ЦенаПоУмолчанию\n"
                                    "  Документы | Documents\n";

} // namespace

builder::Tables tinyTables() {
    return builder::buildTables(builder::parseDescription(QString::fromUtf8(TinyDescription)));
}

void writeJet(const QString& path, const Edit& edit) {
    std::vector<jet::TableDefinition> tables = tinyTables().all();
    // An empty std::function means no edit, and calling one would throw std::bad_function_call.
    if (edit)
        edit(tables);
    builder::writeTables(path, tables, builder::Format::Jet);
}

jet::TableDefinition& tableNamed(std::vector<jet::TableDefinition>& tables, const QString& name) {
    for (jet::TableDefinition& table : tables)
        if (table.name == name)
            return table;
    // A misspelled or dropped table ends the calling test with this exception rather than handing
    // back a dangling reference.
    throw std::invalid_argument("no such fixture table");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_* in a void helper returns only from the helper, so the calling test keeps running
    // after a failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A failed open is recorded as a test failure, and the empty result of readAll is returned.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

std::vector<int> pagesOfType(const QByteArray& file, char type) {
    std::vector<int> pages;
    // Page 0 is skipped, and a page is examined only when all of it fits: for 13288 bytes (3 ×
    // 4096 + 1000) pages 1 and 2 are checked, because page 3 would need 16384 bytes.
    for (int page = 1; (page + 1) * PageSize <= file.size(); ++page)
        if (file.at(page * PageSize) == type)
            pages.push_back(page);
    return pages;
}

} // namespace kelvane::test
