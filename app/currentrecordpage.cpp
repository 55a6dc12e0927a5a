/*
 * Builds the current-record tab with a labelled line edit for the full path and one for the
 * current record. A copy button sits beside the second edit. The edits and the button are
 * reachable as members, so the owner fills the texts and connects the click.
 */
#include "app/currentrecordpage.h"

#include "app/placedlabel.h"
#include "diagram/artwork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {

namespace {

// Every edit gets the same 361 by 21 size; only the position passed in varies.
QLineEdit* placeEdit(QWidget* parent, const char* name, int x, int y) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, 361, 21);
    return edit;
}

} // namespace

CurrentRecordPage::CurrentRecordPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    placeLabel(this, "Label4", QStringLiteral("Полный путь :"), 4, 8);
    Ed1 = placeEdit(this, "Ed1", 100, 4);
    placeLabel(this, "Label3", QStringLiteral("Текущая Запись :"), 4, 36);
    Ed2 = placeEdit(this, "Ed2", 100, 32);
    SpeedButton1 = new QPushButton(artwork::copyButtonIcon(), QStringLiteral("Копировать"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(464, 31, 93, 22);
    // With NoFocus a click on the button leaves the keyboard focus where it was, for example in an
    // edit.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
}

} // namespace kelvane
