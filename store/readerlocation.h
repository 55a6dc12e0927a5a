#pragma once

#include <QString>

namespace kelvane {

// The reader program: installed, among the library executables next to the program's folder;
// otherwise where the build put it.
QString readerProgramPath();

} // namespace kelvane
