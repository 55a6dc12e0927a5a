// The reading code itself, in this process: the page checks, the Jet reader over libmdb and the
// loader. Any bytes must end in loaded tables or in kelvane::Error; the sanitizers see every
// fault, also those inside libmdb that touch memory they watch.
#include "store/error.h"
#include "store/jetconfiguration.h"
#include "store/russiancollation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <sqlite3.h>

namespace {

QString fuzzedPath() {
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/kelvane-fuzz-jetreader-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/kelvane-fuzz-jetreader-XXXXXX"));
    return dir.filePath(QStringLiteral("Baza.mdb"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzedPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    sqlite3* engine = nullptr;
    if (sqlite3_open(":memory:", &engine) == SQLITE_OK) {
        try {
            kelvane::registerRussianCollation(engine);
            kelvane::readJetConfiguration(path, engine, {});
        } catch (const kelvane::Error&) {
        }
    }
    sqlite3_close(engine);
    return 0;
}
