/*
 * Builds a throwaway SQLite database from a node tree and connects its current row to the diagram
 * drawers, so moving the row redraws the diagram. Each row change calls dispatch, which picks one
 * of four drawers from the row's num and id_parent columns. The free helpers build node trees and
 * procedure lists for the test configurations.
 */
#include "tests/diagram/diagramfixture.h"

#include "store/konfigcolumns.h"

namespace kelvane::test {

// The steps must run in this order: the file is written before it is opened, and the table is
// opened before Diagrams is built over it.
DiagramFixture::DiagramFixture(const builder::Node& root) {
    const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
    const builder::Tables tables = builder::buildTables(builder::Configuration{root});
    builder::writeTables(path, tables.all(), builder::Format::Sqlite);
    database.open(path);
    adoTable1.open(database);
    // The callback is set only after this line because dispatch dereferences diagrams, and an
    // earlier row change would hit a null pointer.
    diagrams = std::make_unique<Diagrams>(database, adoTable1, host);
    adoTable1.setOnDataChange([this] { dispatch(); });
}

void DiagramFixture::dispatch() {
    const auto num = adoTable1.fieldAsInteger(konfig::Num);
    const auto parent = adoTable1.fieldAsInteger(konfig::IdParent);
    // For example, num 5 with id_parent 1 reaches diagramObject. Any id_parent above 1 reaches
    // diagramObject1, whatever num holds.
    if (num == 0 && parent == 0)
        diagrams->diagramKorn();
    else if (num == 1 && parent == 0)
        diagrams->diagramObshie();
    else if (parent == 0 || parent == 1)
        diagrams->diagramObject();
    else
        diagrams->diagramObject1();
}

void DiagramFixture::show(const QString& name) {
    adoTable1.locate(QStringLiteral("name"), name, {true, false});
}

QString DiagramFixture::currentName() const {
    return adoTable1.fieldAsText(konfig::Name);
}

builder::Node node(const QString& name, std::vector<builder::Node> children) {
    builder::Node n;
    n.name = name;
    n.children = std::move(children);
    return n;
}

// For example, ("Р", 3) gives Р1, Р2 and Р3 with no children. A count of zero or less gives an
// empty list.
std::vector<builder::Node> numbered(const QString& prefix, int count) {
    std::vector<builder::Node> nodes;
    for (int i = 1; i <= count; ++i)
        nodes.push_back(node(prefix + QString::number(i)));
    return nodes;
}

// Every entry gets the kind "Процедура", and a count below 1 gives an empty list.
std::vector<builder::Procedure> procedures(int count) {
    std::vector<builder::Procedure> list;
    for (int i = 1; i <= count; ++i)
        list.push_back({QStringLiteral("Проц%1").arg(i), QStringLiteral("Процедура")});
    return list;
}

} // namespace kelvane::test
