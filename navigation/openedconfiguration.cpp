/*
 * Wires the members of one opened configuration together and drives the startup steps, with open
 * and start each running through runHandler. History, navigator, jumps and diagrams take
 * references to members declared before them in the class, so the declaration order in the header
 * is what makes those references valid at construction.
 */
#include "navigation/openedconfiguration.h"

#include "diagram/hitregions.h"
#include "diagram/surfacefont.h"
#include "navigation/errorsink.h"
#include "navigation/startup.h"
#include "store/error.h"

namespace kelvane {

OpenedConfiguration::OpenedConfiguration(NavigatorView& view, ErrorSink& sink)
    : view_(view)
    , sink_(sink)
    , tbstructura_(QStringLiteral("tbstructura"), QStringLiteral("structura"))
    , history_(state_, adoTable1_)
    , sections_(database_)
    , navigator_(state_, adoTable1_, history_, view_)
    , jumps_(adoTable1_, sections_, view_)
    , diagrams_(database_, adoTable1_, navigator_) {
    // Every data change of ADOTable1 runs DataSource1DataChange, which does the rest after the row
    // moves made by Jumps and History.
    adoTable1_.setOnDataChange([this] { navigator_.DataSource1DataChange(); });
    setRoutines(routinesOf(diagrams_));
}

void OpenedConfiguration::setRoutines(DiagramRoutines routines) {
    const auto drawn = [this](std::function<void()> routine) -> std::function<void()> {
        // An empty routine stays empty instead of being wrapped.
        if (!routine)
            return {};
        return [this, routine = std::move(routine)] {
            // The guard's destructor runs onDrawn_ even when the routine throws, so the window
            // repaints after a drawing that stopped early. It holds a reference to the member, so
            // a handler set later with setOnDrawn is the one called.
            struct AfterDrawing {
                const std::function<void()>& onDrawn;
                ~AfterDrawing() {
                    if (onDrawn)
                        onDrawn();
                }
            } after{onDrawn_};
            routine();
        };
    };
    navigator_.setRoutines(
        {drawn(std::move(routines.DiagramKorn)), drawn(std::move(routines.DiagramObshie)),
         drawn(std::move(routines.DiagramObject)), drawn(std::move(routines.DiagramObject1))});
}

bool OpenedConfiguration::open(const QString& databasePath) {
    if (const QString& fontProblem = surfaceFont().problem; !fontProblem.isEmpty())
        sink_.showError(fontProblem);
    const bool opened = openDataObjects(databasePath, database_, adoTable1_, tbstructura_,
                                        history_.MemNavig(), sink_);
    // MemKordinat and FormCreate are set up even when the file or a cursor failed to open.
    diagrams_.hitRegions().MemKordinat().open();
    kelvane::FormCreate(state_);
    return opened;
}

bool OpenedConfiguration::start(const std::function<void(Cursor& tbstructura)>& loadTree) {
    return run([&] {
        kelvane::FormShow(state_, view_, sections_, adoTable1_, [&] {
            if (!tbstructura_.isOpen())
                throw Error(QStringLiteral("Дерево навигации не построено: таблица structura "
                                           "файла базы данных %1 не прочитана")
                                .arg(database_.path()));
            if (loadTree)
                loadTree(tbstructura_);
        });
    });
}

bool OpenedConfiguration::run(const std::function<void()>& handler) {
    return runHandler(sink_, handler);
}

} // namespace kelvane
