#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;

// One application of a gift promotion: the required lines that earned it and
// the gift lines given away (these carry the "PROMOTION_GIFT" mark and detail).
class VQPromotionGiftBundle : public VQObject {
public:
    QList<std::shared_ptr<VQItem>> requireItems;
    QList<std::shared_ptr<VQItem>> giftItems;
    std::int64_t promotionUid = 0; // the gift row
    std::int64_t ruleUid = 0;
    bool enjoyCustomerDiscount = false;

    QString description() const;
};
