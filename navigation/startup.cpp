/*
 * Carries out the two startup stages. Opening reports each failure of the file and its cursors and
 * goes on. The first show loads the tree, selects its second node, loads the sections, and moves
 * ADOTable1 one row.
 */
#include "navigation/startup.h"

#include "navigation/errorsink.h"
#include "navigation/navigatorview.h"
#include "navigation/programstate.h"
#include "navigation/sectionindex.h"
#include "store/database.h"
#include "store/error.h"
#include "store/konfigtable.h"
#include "store/memtable.h"

namespace kelvane {

bool openDataObjects(const QString& databasePath, Database& database, KonfigTable& adoTable1,
                     TableCursor& tbstructura, MemTable& memNavig, ErrorSink& sink) {
    bool opened = runHandler(sink, [&] { database.open(databasePath); });
    // After a file that did not open, each table says so in the file's terms.
    const auto openTable = [&](const QString& table, const std::function<void()>& open) {
        return runHandler(sink, [&] {
            if (!database.isOpen())
                throw Error(QStringLiteral("Таблица %1 не прочитана: файл базы данных %2 не открыт")
                                .arg(table, database.path()));
            open();
        });
    };
    // openTable comes first in each && so both tables are tried after any earlier failure; opened
    // stays true only when the file and both tables opened.
    opened = openTable(QStringLiteral("konfigtree"), [&] { adoTable1.open(database); }) && opened;
    opened = openTable(QStringLiteral("structura"), [&] { tbstructura.open(database); }) && opened;
    memNavig.open();
    return opened;
}

void FormCreate(ProgramState& state) {
    state.TreeSyncEnabled = 0;
    state.VisitCounter = 1;
}

void FormShow(ProgramState& state, NavigatorView& view, SectionIndex& sections,
              KonfigTable& adoTable1, const std::function<void()>& loadTree) {
    if (loadTree)
        loadTree();
    view.setTreeRowHeight(18);

    // The first child of the first node is the node at absolute index 1.
    const std::optional<int> children = view.firstNodeChildCount();
    // Checking the first node before selecting index 1 raises the errors a window would: an empty
    // tree gives "Invalid index", a first node without children "List index out of bounds (0)".
    if (!children)
        throw Error(QStringLiteral("Invalid index"));
    if (*children == 0)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(0));
    view.selectAbsoluteIndex(1);

    state.TreeSyncEnabled = 1;
    sections.LoadRazdel();
    adoTable1.next();
    view.hideTab2AndTab3();
}

} // namespace kelvane
