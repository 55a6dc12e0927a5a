#include "app/errorbox.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

namespace kelvane {

void ErrorBox::showError(const QString& message) {
    // A message met while loading is read and closed with the ordinary arrow, not the wait cursor.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    QMessageBox::critical(parent_, QStringLiteral("Ошибка"), message);
    if (busy)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace kelvane
