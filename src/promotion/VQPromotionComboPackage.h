#pragma once

#include "core/database/VQObject.h"
#include "promotion/VQPromotionCombos.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// One choice group of a combo group, in memory only: the rows sharing an
// option package (0 for the rows without one), in ascending sort order.
class VQPromotionComboPackage : public VQObject {
public:
    std::int64_t packageUid = 0;
    QString packageName;
    std::int32_t optionQuantity = 0;
    // Pieces to take per set: optionQuantity, or the whole pieces of the first
    // row when that is 0.
    std::int32_t requiredQuantity = 0;
    QList<std::shared_ptr<VQPromotionCombos>> promotionComboList;
};
