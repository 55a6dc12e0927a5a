#pragma once

#include <QString>
#include <QStringView>

namespace kelvane {

// The form in which a typed text and a name are compared when the user looks for a name: every
// character case-folded, with ё read as е (Ё folds to ё first).
QString foldName(QStringView name);

// Whether `text` folded starts with `foldedPrefix`, without building the folded text.
bool startsWithFolded(QStringView text, QStringView foldedPrefix);

} // namespace kelvane
