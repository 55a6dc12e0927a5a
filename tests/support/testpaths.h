#pragma once

#include <QString>

namespace kelvane::test {

// The build folder (tools built there, e.g. kelvane-build).
QString binaryDir();
// The source folder (resources/demo description and the like).
QString sourceDir();

} // namespace kelvane::test
