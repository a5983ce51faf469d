#pragma once

#include "core/database/VQObject.h"

#include <QString>
#include <cstdint>

// A supplier of the store, as the product editor and purchasing pick it.
class VQNSupplier : public VQObject {
public:
    std::int64_t uid = 0;
    QString name;
};
