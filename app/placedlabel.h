#pragma once

#include <QLabel>
#include <QString>

namespace kelvane {

// A label of the designed layout: named, at (x, y) of its parent, as large as its text.
inline QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace kelvane
