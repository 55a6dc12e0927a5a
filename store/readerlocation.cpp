/*
 * Finds the reader program relative to the running executable's folder, or else at the path the
 * build fixed.
 */
#include "store/readerlocation.h"

#include <QFileInfo>

namespace kelvane {

QString readerProgramPath() {
    // The folder of the running executable, with symbolic links resolved.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QFileInfo installed(programFolder +
                              QStringLiteral("/" KELVANE_READER_FROM_BINDIR "/kelvane-reader"));
    if (installed.isExecutable())
        return installed.absoluteFilePath();
    return QStringLiteral(KELVANE_READER_IN_BUILD);
}

} // namespace kelvane
