#pragma once

#include "diagram/diagrams.h"
#include "navigation/diagramroutines.h"
#include "navigation/forwardingview.h"
#include "navigation/history.h"
#include "navigation/jumps.h"
#include "navigation/navigator.h"
#include "navigation/programstate.h"
#include "navigation/sectionindex.h"
#include "store/database.h"
#include "store/konfigtable.h"
#include "store/tablecursor.h"

#include <QString>
#include <functional>

namespace kelvane {

class ErrorSink;

// One opened configuration: the connection to its file, the cursors over it (ADOTable1,
// tbstructura), the program state, the history, the section index, the navigation handlers and
// the diagrams with their surface and hit regions (MemKordinat). Everything that belongs to the
// opened file lives here and nowhere else: opening another file builds a new instance and
// replaces the old one whole. The view and the error sink belong to the caller.
// Use: construct, open() while the window is built, start() at its first show. Another file is
// opened and started against a stand-in view, and showIn() the window once both succeeded.
class OpenedConfiguration {
public:
    OpenedConfiguration(NavigatorView& view, ErrorSink& sink);
    OpenedConfiguration(const OpenedConfiguration&) = delete;
    OpenedConfiguration& operator=(const OpenedConfiguration&) = delete;

    // Window creation: shows a missing surface font (the diagrams are then drawn in another);
    // opens the connection to `databasePath`, ADOTable1 (which runs DataSource1DataChange once)
    // and tbstructura, each failure shown and passed over; opens MemKordinat and MemNavig empty;
    // then FormCreate. True when the connection and both cursors opened.
    bool open(const QString& databasePath);
    // The first show (FormShow). `loadTree` fills the view's tree from tbstructura (LoadTree);
    // every error is shown and stops the sequence. True when it ran to its end.
    bool start(const std::function<void(Cursor& tbstructura)>& loadTree);

    // From now on the handlers reach `view` instead of the view given so far.
    void showIn(NavigatorView& view) { view_.setTarget(view); }

    // Runs a handler the way every event handler runs: an error is shown and ends it. True when
    // the handler ended normally.
    bool run(const std::function<void()>& handler);

    // Runs after every drawing routine, also one that stopped early: the window repaints there.
    void setOnDrawn(std::function<void()> handler) { onDrawn_ = std::move(handler); }
    // Replaces the diagrams' own drawing routines, for tests that watch the dispatch alone.
    void setRoutines(DiagramRoutines routines);

    ProgramState& state() { return state_; }
    Database& database() { return database_; }
    KonfigTable& ADOTable1() { return adoTable1_; }
    TableCursor& tbstructura() { return tbstructura_; }
    History& history() { return history_; }
    SectionIndex& sections() { return sections_; }
    Navigator& navigator() { return navigator_; }
    Jumps& jumps() { return jumps_; }
    Diagrams& diagrams() { return diagrams_; }

private:
    ForwardingView view_;
    ErrorSink& sink_;
    ProgramState state_;
    Database database_;
    KonfigTable adoTable1_;
    TableCursor tbstructura_;
    History history_;
    SectionIndex sections_;
    Navigator navigator_;
    Jumps jumps_;
    Diagrams diagrams_;
    std::function<void()> onDrawn_;
};

} // namespace kelvane
