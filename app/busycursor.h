#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace kelvane {

// The wait cursor over the whole program while a configuration loads. Scopes nest; a message box
// shown meanwhile takes the ordinary arrow (ErrorBox).
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kelvane
