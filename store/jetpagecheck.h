#pragma once

#include <QString>
#include <cstdint>

namespace kelvane {

// Cheap checks of a Jet 4.0 file before it is read: whole 4096-byte pages and at least the
// header page and one more. Throws Error with a Russian message naming `path`.
void checkJetPages(const QString& path);

// Checks what libmdb takes on trust when it opens the table defined at `page` of the file open
// on `descriptor`: the page is a table definition, and both page maps it points to are rows that
// exist on data pages of the file (libmdb reads a missing map as a null pointer). Throws Error
// naming `path` and the page.
void checkTableDefinition(int descriptor, std::uint32_t page, const QString& path);

} // namespace kelvane
