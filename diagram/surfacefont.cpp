/*
 * Builds the diagram font: looks the requested family up in the font database and records a
 * message for the user when it is absent, then sets size, weight, style and rendering flags in
 * either case, so a usable font always comes back; surfaceFont keeps one lookup of the default
 * family for the program's life.
 */
#include "diagram/surfacefont.h"

#include <QFontDatabase>

namespace kelvane {

namespace {
constexpr int PixelSize = 11;
} // namespace

SurfaceFont findSurfaceFont(const QString& family) {
    SurfaceFont found;
    if (QFontDatabase::hasFamily(family))
        found.font.setFamily(family);
    else
        found.problem =
            QStringLiteral("Не найден шрифт диаграмм %1 (пакет fonts-dejavu-core): надписи "
                           "диаграмм будут выведены другим шрифтом")
                .arg(family);
    found.font.setPixelSize(PixelSize);
    found.font.setStretch(QFont::Unstretched);
    found.font.setWeight(QFont::Normal);
    found.font.setStyle(QFont::StyleNormal);
    // NoFontMerging stops Qt from drawing characters missing from this family in another font.
    found.font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    found.font.setHintingPreference(QFont::PreferFullHinting);
    found.font.setKerning(false);
    return found;
}

const SurfaceFont& surfaceFont() {
    static const SurfaceFont font = findSurfaceFont();
    return font;
}

} // namespace kelvane
