#pragma once

#include "sale/grid/screens/ProductTile.h"

// The product tile without a photo (display type 0 and unknown types),
// 210 × 80: name, price, badge; a detail button reports the entry.
class VQNProductCellForNoPhoto : public ProductTile {
    Q_OBJECT
public:
    explicit VQNProductCellForNoPhoto(QWidget* parent = nullptr);
};
