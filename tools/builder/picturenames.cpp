/*
 * Finds the index of an object picture by its name, ignoring case.
 */
#include "tools/builder/picturenames.h"

#include "diagram/pictureindex.h"

#include <QHash>

namespace kelvane::builder {

std::optional<int> pictureByName(const QString& name) {
    // Built once on the first call from ObjectPictureNames, lowercased. If two names lowercase
    // alike, insert keeps the later index; unknown names give nullopt.
    static const QHash<QString, int> pictures = [] {
        QHash<QString, int> byName;
        for (std::size_t index = 0; index < picture::ObjectPictureNames.size(); ++index) {
            const std::string_view named = picture::ObjectPictureNames[index];
            byName.insert(
                QString::fromLatin1(named.data(), static_cast<qsizetype>(named.size())).toLower(),
                static_cast<int>(index));
        }
        return byName;
    }();
    const auto found = pictures.constFind(name.toLower());
    if (found == pictures.cend())
        return std::nullopt;
    return *found;
}

} // namespace kelvane::builder
