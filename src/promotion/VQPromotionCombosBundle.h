#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;

// One matched combo: the lines it took (copies carrying the quantity taken),
// how many sets they make and what the sets cost together. An old-form combo
// keeps combo group and promotion 0. The bundle owns its lines.
class VQPromotionCombosBundle : public VQObject {
public:
    std::int64_t promotionUid = 0;
    std::int64_t ruleUid = 0;
    std::int64_t comboGroupUid = 0;
    std::int64_t groupBatchUid = 0;
    QList<std::shared_ptr<VQItem>> combosList;
    std::int64_t minMultiple = 0;
    platform::Decimal comboPrice;
};

// The lines one option package of a combo group took while the group is
// matched; package 0 gathers the rows without a package.
class VQPromotionComboPackageBundle : public VQObject {
public:
    std::int64_t packageUid = 0;
    std::int32_t optionQuantity = 0;
    std::int32_t requiredQuantity = 0;
    QList<std::shared_ptr<VQItem>> items;
    std::int32_t minMultiple = 0;
};
