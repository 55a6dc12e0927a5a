/*
 * Holds all the drawing objects in one heap-allocated State. Each routine runs through draw, which
 * batches updates to the region view and then grows the surface to cover every hit region.
 */
#include "diagram/diagrams.h"

#include "diagram/diagramcontext.h"
#include "diagram/diagramkorn.h"
#include "diagram/diagramobject.h"
#include "diagram/diagramobshie.h"
#include "diagram/diagramstate.h"
#include "diagram/hitregions.h"
#include "diagram/objectdiagram.h"
#include "diagram/primitives.h"
#include "diagram/surface.h"
#include "diagram/surfaceclicks.h"

namespace kelvane {

struct Diagrams::State {
    // Members are built in declaration order, so surface, diagramState and regions exist before
    // draw, clicks and context take references to them; reordering the fields would hand them
    // objects not yet built.
    State(const Database& database, KonfigTable& adoTable1, DiagramHost& host)
        : draw(surface, diagramState)
        , clicks(regions, adoTable1)
        , context(database, adoTable1, host, surface, diagramState, draw, regions)
        , objectDiagram(context) {}

    Surface surface;
    DiagramState diagramState;
    Primitives draw;
    HitRegions regions;
    SurfaceClicks clicks;
    DiagramContext context;
    ObjectDiagram objectDiagram;
};

Diagrams::Diagrams(const Database& database, KonfigTable& adoTable1, DiagramHost& host)
    : state_(std::make_unique<State>(database, adoTable1, host)) {}

// Defaulted here, where State is complete, as unique_ptr's deleter requires.
Diagrams::~Diagrams() = default;

Surface& Diagrams::surface() {
    return state_->surface;
}
HitRegions& Diagrams::hitRegions() {
    return state_->regions;
}
SurfaceClicks& Diagrams::clicks() {
    return state_->clicks;
}
const DiagramState& Diagrams::state() const {
    return state_->diagramState;
}

// The surface reaches over every clickable box, also one left blank. A grid showing the regions
// is told once that they changed, not once per box.
template <typename Routine> void Diagrams::draw(Routine routine) {
    const MemTable::ViewBatch regionsShown(state_->regions.MemKordinat());
    routine();
    // If the routine throws, this extension is skipped, but the batch still ends as the stack
    // unwinds.
    state_->surface.extend(state_->regions.bounds());
}

void Diagrams::diagramKorn() {
    draw([this] { DiagramKorn(state_->context); });
}
void Diagrams::diagramObshie() {
    draw([this] { DiagramObshie(state_->context); });
}
void Diagrams::diagramObject() {
    draw([this] { DiagramObject(state_->context); });
}
void Diagrams::diagramObject1() {
    draw([this] { state_->objectDiagram.DiagramObject1(); });
}

} // namespace kelvane
