#pragma once

#include <QString>
#include <stdexcept>

namespace kelvane {

// The one error type of the program: code below the event handlers throws it and every handler
// entry point shows its message in the standard error box. Header only, so that code which needs
// nothing else of the store (the Jet writer) uses it without linking the store.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}

    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace kelvane
