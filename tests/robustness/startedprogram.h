#pragma once

#include "navigation/headlessview.h"
#include "navigation/openedconfiguration.h"
#include "tests/support/errorrecorder.h"

#include <QStringList>
#include <chrono>

namespace kelvane::test {

// The configuration with its real drawing routines and a tree loaded from the stored tree text,
// started on one database file the way the window starts: creation, then the first show.
struct StartedProgram {
    explicit StartedProgram(const QString& databasePath,
                            std::chrono::milliseconds importTimeout = std::chrono::seconds(60));

    QString lastMessage() const {
        return errors.messages.isEmpty() ? QString() : errors.messages.last();
    }
    int historyCount() const { return configuration.history().MemNavig().recordCount(); }

    ErrorRecorder errors;
    HeadlessView view;
    mutable OpenedConfiguration configuration{view, errors};
};

} // namespace kelvane::test
