#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;
class VQPromotionGift;

// Gifts: a row gives its gift units free against its required units, as
// fixed products (mode 1), as the cheapest units of a basket within one
// selection (mode 2) or as units of a gift selection against a required
// selection (mode 3). Each application is one bundle and leaves the pool;
// an application that takes nothing ends the row.
class VQPromotionGiftProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kGift, promotioncodes::kGiftRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionGiftProcessor>();
    }

    void processPromotionWithResult(VQPromotionResult& result, VQPromotionGift& promotion);
    void createGiftBundleWithRequireItems(const Items& requireItems, const Items& giftItems, VQPromotionResult& result,
                                          const VQPromotionGift& promotion);
    // Copies of the candidates worth `count` units, in list order; a line
    // that fits is taken whole (the counter then drops to the whole part of
    // what is left), else a copy with the units still wanted.
    static Items takeUnits(const Items& candidates, std::int64_t count, bool skipEmpty);
    // Marks a line as given away under the row's rule.
    void markGiftItem(VQItem& item, const VQPromotionGift& promotion) const;
};
