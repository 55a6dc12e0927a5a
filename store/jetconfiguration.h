#pragma once

#include <QString>
#include <functional>
#include <map>

struct sqlite3;

namespace kelvane {

// Reads the configuration tables of the Jet 4.0 file `path` into `engine` (an in-memory engine
// with the Russian collation registered): the page checks, then libmdb opens the file and reads
// its fixed header page, then `beforeParsing` runs (the reader program confines itself there),
// then the catalog and the tables are read, libmdb on a second thread a few batches of rows ahead
// of the engine. Returns the problems of the tables it passed over;
// throws Error when the file as a whole cannot be read. This is the code that runs on untrusted
// bytes: the reader program runs it confined, the in-process fuzz target under the sanitizers.
std::map<QString, QString> readJetConfiguration(const QString& path, sqlite3* engine,
                                                const std::function<void()>& beforeParsing);

} // namespace kelvane
