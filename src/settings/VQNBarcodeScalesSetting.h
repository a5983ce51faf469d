#pragma once

#include "core/database/VQObject.h"

#include <QString>
#include <cstdint>

// One label form of the barcode scales, as the settings pick it.
class VQNBarcodeScalesSetting : public VQObject {
public:
    std::int64_t uid = 0;
    QString name;
};
