/*
 * Drives a seeded random navigation over one opened configuration, without a window. Each step
 * picks a user action, runs it inside configuration_.run, and then checks the invariants into
 * broken_. The constructor opens the database, loads the stored tree into view_ and collects every
 * konfigtree id for the region check. Pressing the history buttons also updates historyUnbroken,
 * so the numbering check matches what the buttons did.
 */
#include "bench/soak/soakrun.h"

#include "diagram/hitregions.h"
#include "diagram/surfaceclicks.h"
#include "navigation/clipboard.h"
#include "navigation/popmenentries.h"
#include "navigation/toolbarbuttons.h"
#include "store/treetext/loadtree.h"

namespace kelvane::soak {

SoakRun::SoakRun(const QString& databasePath, std::uint32_t seed)
    : random_(seed) {
    configuration_.open(databasePath);
    configuration_.start([this](Cursor& tbstructura) { LoadTree(tbstructura, view_.tree()); });
    // Every konfigtree id goes into rowIds, which the hit-region check compares against.
    configuration_.database().scan(QStringLiteral("SELECT id FROM konfigtree"), std::nullopt,
                                   [this](const RowView& row) {
                                       invariants_.rowIds.insert(row.integer(0));
                                       return true;
                                   });
}

// Returns a uniform value from 0 to count minus 1; a count of 0 or less gives 0 without building a
// distribution.
int SoakRun::below(int count) {
    return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
}

void SoakRun::step() {
    // Out of 20: 6 tree clicks, 6 diagram clicks, 2 toolbar buttons, 2 menu entries, 3 history
    // buttons and 1 name copy, that is 30, 30, 10, 10, 15 and 5 percent.
    const int action = below(20);
    configuration_.run([&] {
        if (action < 6)
            clickTree();
        else if (action < 12)
            clickDiagram();
        else if (action < 14)
            pressToolbarButton();
        else if (action < 16)
            chooseMenuEntry();
        else if (action < 19)
            pressHistoryButton();
        else
            copyName();
    });
    // Checked after the action has finished inside run, so the invariants see the settled state.
    invariants_.check(configuration_, view_, broken_);
}

void SoakRun::clickTree() {
    configuration_.navigator().TreeView1Click(below(static_cast<int>(view_.nodes().size())));
}

void SoakRun::clickDiagram() {
    const MemTable& regions = configuration_.diagrams().hitRegions().MemKordinat();
    // With no regions on the diagram, a tree click is made instead, so the step still navigates.
    if (regions.recordCount() == 0) {
        clickTree();
        return;
    }
    const int row = below(regions.recordCount());
    const auto at = [&](int column) { return regions.value(row, column).toInt(); };
    // Clicks the middle of a random region; for example, (10, 20)-(50, 60) is clicked at (30, 40).
    configuration_.diagrams().clicks().Image1MouseUp(Qt::LeftButton,
                                                     (at(HitRegions::X1) + at(HitRegions::X2)) / 2,
                                                     (at(HitRegions::Y1) + at(HitRegions::Y2)) / 2);
}

void SoakRun::pressToolbarButton() {
    const auto& buttons = toolbarButtons();
    configuration_.jumps().press(
        buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))]);
}

void SoakRun::chooseMenuEntry() {
    const auto& entries = popMenEntries();
    configuration_.jumps().choose(
        entries[static_cast<std::size_t>(below(static_cast<int>(entries.size())))]);
}

void SoakRun::pressHistoryButton() {
    History& history = configuration_.history();
    switch (below(5)) {
    case 0:
        history.ButNav1Click();
        // ButNav1Click is treated as clearing the history, so the numbering must be consecutive
        // again.
        invariants_.historyUnbroken = true;
        break;
    case 1:
        // ButNav2Click is treated as deleting an entry, which can leave a gap in the numbers; with
        // no entries nothing can be deleted.
        if (history.MemNavig().recordCount() > 0)
            invariants_.historyUnbroken = false;
        history.ButNav2Click();
        break;
    case 2:
        history.ButNav3Click();
        break;
    case 3:
        history.ButNav4Click();
        break;
    default:
        history.ButNav5Click();
        break;
    }
}

void SoakRun::copyName() {
    SpeedButton1Click(view_.ed2());
}

// Messages from the log come first, followed by the broken invariants.
QStringList SoakRun::problems() const {
    return log_.messages + broken_;
}

} // namespace kelvane::soak
