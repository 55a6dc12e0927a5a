#pragma once

#include <QString>

namespace kelvane::bench {

// The start of the window (`kelvane FOLDER/Baza.mdb`) in this process, offscreen: the toolkit,
// the empty window built and on screen, the load after its first paint (the file opened by the
// reader, the tables loaded, the navigation tree and the first diagram) and the paint of what
// was loaded. Writes "ready" to the output once that is painted, then one line of numbers
// (memory sampling, which takes processor time from the start, only when `sample` is set):
//   qt window load paint   the milliseconds of each step
//   program together       the program's peak resident memory and the peak of the program and
//                          its reader together (sampled Pss, else 0), in KiB
//   parse nodes            a second load of the same stored tree into a tree view of its own:
//                          the text read, converted and parsed a piece at a time, and its nodes
//                          decoded into the view's model
//   tree count             the heap that tree holds once loaded, in KiB, and its nodes
//   processor              the processor time of this process until "ready" (not the reader's)
int windowStart(int argc, char** argv, const QString& folder, bool sample);

} // namespace kelvane::bench
