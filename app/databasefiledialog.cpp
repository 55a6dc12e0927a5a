/*
 * Shows the platform's open-file dialog with four filters and returns the chosen path, or an empty
 * text on cancel.
 */
#include "app/databasefiledialog.h"

#include <QFileDialog>
#include <QStringList>

namespace kelvane {

QString chooseDatabaseFile(QWidget* parent, const QString& folder) {
    const QStringList filters = {
        QStringLiteral("База данных конфигурации (Baza.mdb)"),
        QStringLiteral("Базы данных (*.mdb)"),
        QStringLiteral("Файлы SQLite (*.sqlite *.db)"),
        QStringLiteral("Все файлы (*)"),
    };
    // Qt separates filter entries with ";;", and the first entry, Baza.mdb, is the one selected
    // initially.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть базу данных"), folder,
                                        filters.join(QStringLiteral(";;")));
}

} // namespace kelvane
