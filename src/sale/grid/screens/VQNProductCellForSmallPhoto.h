#pragma once

#include "sale/grid/screens/ProductTile.h"

// The product tile with a small photo (display type 1), column width × 80:
// an 80-point photo strip on the left, the overlay covering it.
class VQNProductCellForSmallPhoto : public ProductTile {
    Q_OBJECT
public:
    explicit VQNProductCellForSmallPhoto(QWidget* parent = nullptr);
};
