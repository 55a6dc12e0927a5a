/*
 * Shows one FindIndex search result as a two-column table. setResult and clear reset the model
 * around replacing the index pointer and the result. data reads the name, path, picture and
 * tooltip for a row's entry from the index only when the view asks. The model does not own the
 * index.
 */
#include "app/findresultsmodel.h"

#include "diagram/artwork.h"

#include <QBrush>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace kelvane {

namespace {

// Procedures and functions each use one icon made on first use and kept in a static. Records use
// the image-list picture at the entry's imageIndex.
QIcon pictureOf(const FindIndex& index, int entry) {
    switch (index.kind(entry)) {
    case FindIndex::Kind::Procedure: {
        static const QIcon procedure(QPixmap::fromImage(artwork::procedurePicture()));
        return procedure;
    }
    case FindIndex::Kind::Function: {
        static const QIcon function(QPixmap::fromImage(artwork::functionPicture()));
        return function;
    }
    case FindIndex::Kind::Record:
        break;
    }
    return artwork::imageList1(index.imageIndex(entry));
}

} // namespace

void FindResultsModel::setResult(const FindIndex& index, FindIndex::Result result) {
    // A full reset is used because both the rows and the index they refer to change at once.
    beginResetModel();
    index_ = &index;
    result_ = std::move(result);
    endResetModel();
}

void FindResultsModel::clear() {
    beginResetModel();
    index_ = nullptr;
    result_ = {};
    endResetModel();
}

std::int32_t FindResultsModel::num(int row) const {
    // Needs a set index and a row below rowCount; entry uses at(), which throws for a row outside
    // the result.
    return index_->num(entry(row));
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    // Flat table: a valid parent has no children, and without an index there are no rows.
    return parent.isValid() || !index_ ? 0 : static_cast<int>(result_.entries.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes from other models and rows or columns out of range before entry
    // is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int found = entry(index.row());
    const bool pathColumn = index.column() == 1;
    switch (role) {
    case Qt::DisplayRole:
        return pathColumn ? index_->path(found) : index_->name(found);
    case Qt::DecorationRole:
        return pathColumn ? QVariant() : QVariant(pictureOf(*index_, found));
    case Qt::ToolTipRole:
        return index_->name(found) + QLatin1Char('\n') + index_->path(found);
    case Qt::ForegroundRole:
        // The path column uses the palette's placeholder colour, so it stays dimmer than the
        // names.
        return pathColumn ? QVariant(QGuiApplication::palette().brush(QPalette::PlaceholderText))
                          : QVariant();
    default:
        return {};
    }
}

} // namespace kelvane
