#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane {

// libmdb has no error codes: it prints what went wrong on standard error and goes on with what
// it could read. The reader program collects those lines; this turns them into where the file
// is damaged, in Russian ("страница 82 не читается"), or an empty text when they say nothing.
QString describeJetDiagnostics(const QByteArray& lines);

// Whether the collected lines tell that memory ran out (GLib ends the program then).
bool diagnosticsTellOutOfMemory(const QByteArray& lines);

} // namespace kelvane
