#pragma once

#include "diagram/diagramhost.h"
#include "navigation/diagramroutines.h"
#include "store/error.h"
#include "store/konfigcolumns.h"
#include "store/konfigtable.h"

#include <QStringList>

namespace kelvane::test {

// Drawing routines that note which one ran and, like the real ones, fill the current-record
// panel and record one visit of the current row.
struct FakeDiagrams {
    FakeDiagrams(KonfigTable& table, DiagramHost& host)
        : table(table)
        , host(host) {}

    DiagramRoutines routines() {
        return {[this] { draw(QStringLiteral("DiagramKorn")); },
                [this] { draw(QStringLiteral("DiagramObshie")); },
                [this] { draw(QStringLiteral("DiagramObject")); },
                [this] { draw(QStringLiteral("DiagramObject1")); }};
    }

    void draw(const QString& routine) {
        if (failing)
            throw Error(QStringLiteral("Ошибка рисования"));
        drawn.append(routine);
        const QString name = table.fieldAsText(konfig::Name);
        host.setEd1(QStringLiteral("путь ") + name);
        host.setEd2(name);
        host.recordVisit(table.fieldAsInt32(konfig::Id), name, QStringLiteral("путь ") + name);
    }

    KonfigTable& table;
    DiagramHost& host;
    QStringList drawn;
    bool failing = false;
};

} // namespace kelvane::test
