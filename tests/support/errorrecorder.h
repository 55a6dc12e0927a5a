#pragma once

#include "navigation/errorsink.h"

#include <QStringList>

namespace kelvane::test {

// Keeps the messages the window would have shown in its error box.
class ErrorRecorder : public ErrorSink {
public:
    void showError(const QString& message) override { messages.append(message); }
    QStringList messages;
};

} // namespace kelvane::test
