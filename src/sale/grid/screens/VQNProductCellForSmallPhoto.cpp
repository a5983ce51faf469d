#include "sale/grid/screens/VQNProductCellForSmallPhoto.h"

#include <QWidget>

VQNProductCellForSmallPhoto::VQNProductCellForSmallPhoto(QWidget* parent)
    : ProductTile(Kind::SmallPhoto, parent)
{
    bgView->setStyleSheet(QStringLiteral("#bgView { border: 1px solid transparent; }"));
}
