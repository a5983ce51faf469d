#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQSummaryItem;

// One combo as the combo popup hands it to the screen that opened it: the
// combo group, how many combos, and one add request per chosen product with
// its pieces for one combo. The screen multiplies by `quantity` when it adds.
class VQPromotionComboSummaryItem : public VQObject {
public:
    std::int64_t comboGroupUid = 0;
    // Ties the lines of this combo together; 0 under the old combo display.
    std::int64_t groupBatchUid = 0;
    // The member's pass product paying for the combo; 0 from the popup.
    std::int64_t customerPassProductUid = 0;
    std::int32_t quantity = 0;
    QList<std::shared_ptr<VQSummaryItem>> summaryItems;
    platform::Decimal comboPrice;

    QJsonObject toJsonObject() const override;
};
