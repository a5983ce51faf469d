#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;
class VQPromotionGroup;
class VQPromotionSecondDiscountsBundle;

// Second-product discounts: among the lines of a group's products, units are
// paired, one paid in full and one at the rate of its product's row; first
// within a line, then lines of equal price (or of one product with other
// remarks), then the dearest with the cheapest. Whole units only: a fraction
// never pairs and stays in the pool. A rule's discountable quantity caps the pairs.
class VQPromotionSecondDiscountsProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kHalfPrice, promotioncodes::kHalfPriceRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using Bundles = QList<std::shared_ptr<VQPromotionSecondDiscountsBundle>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionSecondDiscountsProcessor>();
    }

    void processPromotionWithResult(VQPromotionResult& result, VQPromotionGroup& group);
    static Items getItemsFromResult(const VQPromotionResult& result, VQPromotionGroup& group);
    void processQuantityGreaterThanOneInItems(Items& items, VQPromotionGroup& group, VQPromotionResult& result);
    void processSamePriceInItems(Items& items, VQPromotionGroup& group, VQPromotionResult& result);
    void processRemainingInItems(Items& items, VQPromotionGroup& group, VQPromotionResult& result);
    // Whether the pair became a bundle (the discounted product has a row in the group).
    bool addRequiredItem(const VQItem& requiredItem, const VQItem& secondDiscountsItem, VQPromotionResult& result,
                         VQPromotionGroup& group, double quantity);
    void limitMaxDiscountableQuantityWithResult(VQPromotionResult& result, const VQPromotionRule& rule,
                                                int fitCouponQuantity);
    // Takes `removeQuantity` of the product off the lines, first line first,
    // skipping the line at `exceptIndex` (-1: none).
    static void removeItemForProductUid(std::int64_t productUid, qsizetype exceptIndex, Items& items,
                                        double removeQuantity);
    // Removes the first line equal to `item` by the merge rules.
    static void removeItem(const VQItem& item, Items& items);
    static std::shared_ptr<VQPromotionSecondDiscountsBundle> getDiscountBundleWithDiscountBundles(
        const Bundles& bundles);
    static double getQuantityWithDiscountBundles(const Bundles& bundles);
};
