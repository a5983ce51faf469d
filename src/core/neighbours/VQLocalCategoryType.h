#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

// A local category type of the product catalogue (the owning subsystem adds
// the rest). The configured order of the category-type bar sets `sort`.
class VQLocalCategoryType : public VQObject {
public:
    std::int64_t categoryType = 0; // category-type number
    std::int32_t sort = 0;         // display position; 0 when not set
    QString name;
};
