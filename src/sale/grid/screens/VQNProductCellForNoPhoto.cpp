#include "sale/grid/screens/VQNProductCellForNoPhoto.h"

VQNProductCellForNoPhoto::VQNProductCellForNoPhoto(QWidget* parent)
    : ProductTile(Kind::NoPhoto, parent)
{
}
