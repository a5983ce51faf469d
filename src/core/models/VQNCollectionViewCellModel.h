#pragma once

#include "core/database/VQObject.h"

// Base of the models shown in grids (products, pay methods, system-menu
// entries): whether the tile shows as chosen.
class VQNCollectionViewCellModel : public VQObject {
public:
    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool isSelected) { isSelected_ = isSelected; }

private:
    bool isSelected_ = false;
};
