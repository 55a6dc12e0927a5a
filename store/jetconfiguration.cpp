/*
 * Runs the page checks, opens the file with libmdb, calls the optional hook, then loads the tables
 * through a prefetching wrapper of the reader.
 */
#include "store/jetconfiguration.h"

#include "store/configurationloader.h"
#include "store/jetpagecheck.h"
#include "store/jetreader.h"
#include "store/prefetchingsource.h"

namespace kelvane {

std::map<QString, QString> readJetConfiguration(const QString& path, sqlite3* engine,
                                                const std::function<void()>& beforeParsing) {
    checkJetPages(path);
    JetReader reader(path);
    if (beforeParsing)
        beforeParsing();
    PrefetchingSource prefetching(reader);
    return ConfigurationLoader(prefetching, engine).load();
}

} // namespace kelvane
