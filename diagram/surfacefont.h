#pragma once

#include <QFont>
#include <QString>

namespace kelvane {

// The surface font: DejaVu Sans (package fonts-dejavu-core) from the font database, 11 pixels
// high, upright, never anti-aliased and without kerning, so that every machine renders and
// measures captions the same.
struct SurfaceFont {
    QFont font;
    // Empty when the family was found; otherwise the message for the user, and the application's
    // default family stands in so that the diagrams are still drawn.
    QString problem;
};

// Looks the family up in the font database.
SurfaceFont findSurfaceFont(const QString& family = QStringLiteral("DejaVu Sans"));
// The surface font, looked up once.
const SurfaceFont& surfaceFont();

} // namespace kelvane
