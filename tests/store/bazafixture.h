#pragma once

#include "tools/builder/configuration.h"

#include <QString>
#include <optional>
#include <vector>

namespace kelvane::test {

// One konfigtree row of a fixture. The columns that no routine reads stay NULL, except modtext,
// which holds a text so that tests see memo content is not loaded.
struct KonfigRow {
    int num;
    int idParent;
    std::optional<QString> name; // nothing: NULL
    int imageIndex = 0;
    std::optional<int> col1 = 0; // nothing: NULL
    QString type = {};
    int imageIndexType = 0;
    std::optional<int> id = {}; // nothing: the row's 1-based position
};

struct ProsedurRow {
    int id;
    int idParent;
    QString name;
    QString kind;
};

// The builder's three tables holding exactly these rows, in this stored order.
builder::Tables bazaTables(const std::vector<KonfigRow>& konfig, const QString& structuraText,
                           const std::vector<ProsedurRow>& prosedur);

// Writes those tables as an SQLite Baza.
void writeSqliteBaza(const QString& path, const std::vector<KonfigRow>& konfig,
                     const QString& structuraText, const std::vector<ProsedurRow>& prosedur);

} // namespace kelvane::test
