#pragma once

#include "tests/store/bazafixture.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace kelvane::test {

// A Baza.mdb (SQLite form) in a temporary folder with exactly these konfigtree rows and the stored
// tree of the root alone.
class FixtureBase {
public:
    explicit FixtureBase(const std::vector<KonfigRow>& rows);
    QString path() const { return dir_.filePath(QStringLiteral("Baza.mdb")); }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace kelvane::test
