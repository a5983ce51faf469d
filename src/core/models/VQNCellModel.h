#pragma once

#include "core/database/VQObject.h"

// Base of the models shown in lists whose rows can be chosen (tags,
// categories, pay methods): whether the row shows as chosen.
class VQNCellModel : public VQObject {
public:
    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool isSelected) { isSelected_ = isSelected; }

private:
    bool isSelected_ = false;
};
