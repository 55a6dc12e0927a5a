/*
 * Test helpers that build a configuration database and drive widgets. WorkingDirectory makes a
 * temporary folder the process's current directory for its lifetime and restores the previous one
 * on destruction. writeBaza and writeConfiguration build tables from a configuration description,
 * let an optional edit change them, then write them in SQLite format. node and smallConfiguration
 * assemble that description tree.
 */
#include "tests/app/appfixture.h"

#include "diagram/pictureindex.h"

#include <QDir>
#include <QTest>

namespace kelvane::test {

WorkingDirectory::WorkingDirectory()
    : previous_(QDir::currentPath()) {
    // previous_ is captured in the initializer before the switch, so the destructor can return to
    // it; a Baza.mdb written here is found by relative path.
    QDir::setCurrent(dir_.path());
}

WorkingDirectory::~WorkingDirectory() {
    QDir::setCurrent(previous_);
}

void WorkingDirectory::writeBaza(const builder::Configuration& configuration,
                                 const std::function<void(builder::Tables&)>& edit) {
    writeConfiguration(dir_.path(), QStringLiteral("Baza.mdb"), configuration, edit);
}

QString writeConfiguration(const QString& folder, const QString& fileName,
                           const builder::Configuration& configuration,
                           const std::function<void(builder::Tables&)>& edit) {
    builder::Tables tables = builder::buildTables(configuration);
    // An empty edit is skipped, so the tables are written exactly as built.
    if (edit)
        edit(tables);
    const QString path = QDir(folder).filePath(fileName);
    builder::writeTables(path, tables.all(), builder::Format::Sqlite);
    return path;
}

void typeText(QWidget* widget, const QString& text) {
    // Sends one click per character, carrying the character as its text with Key_unknown, so
    // Cyrillic letters reach the widget.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

builder::Node node(const char* name, int picture, std::vector<builder::Node> children) {
    builder::Node result;
    result.name = QString::fromUtf8(name);
    result.imageIndex = picture;
    result.children = std::move(children);
    return result;
}

builder::Configuration smallConfiguration() {
    using namespace picture;
    builder::Configuration configuration;
    configuration.root = node(
        "Конфигурация", Configuration,
        {node("Общие", CommonNode, {node("Подсистемы", Subsystems, {node("Продажи", Subsystem)})}),
         node("Справочники", Catalogs, {node("Товары", Catalog), node("Склады", Catalog)})});
    return configuration;
}

} // namespace kelvane::test
