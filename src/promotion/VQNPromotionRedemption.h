#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class VQPromotionProductRedemptionGroup;

// One redemption of the new form as the redemption processor uses it: a
// redemption group with the uids of its products.
class VQNPromotionRedemption : public VQObject {
public:
    std::int64_t uid = 0;
    std::int64_t promotionRuleUid = 0;
    platform::Decimal requireTotalAmount;
    platform::Decimal redemptionPrice;
    std::int64_t promotionProductSelectionRuleUid = 0;
    QStringList redemptionProductUids;

    // How many redemption products one redemption takes: asked of the
    // database once, on the first read (never from inside a database block),
    // then kept. Engine thread only.
    std::int32_t optionQuantity();
    void setOptionQuantity(std::int32_t quantity) { optionQuantity_ = quantity; }

    // The group's fields; the product uids are left to the caller.
    static std::shared_ptr<VQNPromotionRedemption> fromGroup(const VQPromotionProductRedemptionGroup& group);

    QJsonObject toJsonObject() const override;

private:
    std::int32_t optionQuantity_ = -1; // not yet known
};
