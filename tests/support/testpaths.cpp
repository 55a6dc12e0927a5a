/*
 * Reads the build and source folders of the tests from the KELVANE_BINARY_DIR and
 * KELVANE_SOURCE_DIR environment variables as absolute paths.
 */
#include "tests/support/testpaths.h"

#include <QDir>
#include <QProcessEnvironment>

namespace kelvane::test {

static QString fromEnvironment(const char* name) {
    // An unset variable gives an empty path, which QDir takes as the working directory.
    return QDir(QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name)))
        .absolutePath();
}

QString binaryDir() {
    return fromEnvironment("KELVANE_BINARY_DIR");
}
QString sourceDir() {
    return fromEnvironment("KELVANE_SOURCE_DIR");
}

} // namespace kelvane::test
