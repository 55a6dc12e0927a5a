#pragma once

#include <QString>

class QWidget;

namespace kelvane {

// Asks for a configuration file to open, starting in `folder`: Baza.mdb, any .mdb, SQLite files
// or any file. An empty text when the user cancelled.
QString chooseDatabaseFile(QWidget* parent, const QString& folder);

} // namespace kelvane
