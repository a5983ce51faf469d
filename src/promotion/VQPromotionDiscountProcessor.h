#pragma once

#include "platform/decimal/Decimal.h"
#include "promotion/VQPromotionProcessor.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;
class VQPromotionDiscount;
class VQPromotionDiscountBundle;

// One product-discount rule that passed verification, with its rows kept
// sorted by rate, the deepest reduction first.
class VQVerifyPromotionRule {
public:
    std::shared_ptr<VQPromotionRule> rule;
    QList<std::shared_ptr<VQPromotionDiscount>> disCounts;
    platform::Decimal minDiscount = platform::Decimal::notANumber();

    void addPromotionDiscount(const std::shared_ptr<VQPromotionDiscount>& row);
};

// Product discounts: rows give one product, the products of a selection rule
// or every product a rate. Deeper rates take lines first; a rule is then held
// to its discountable quantity or to its coupon's reduction budget, and a
// shopping-card rule whose lines cost more than the card holds is undone.
class VQPromotionDiscountProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kDiscount, promotioncodes::kDiscountRule> {
public:
    using Bundles = QList<std::shared_ptr<VQPromotionDiscountBundle>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionDiscountProcessor>();
    }

    bool addPromotionRule(const VQPromotionResult& result, const VQPromotionRule& rule) const;
    QList<std::shared_ptr<VQVerifyPromotionRule>> getVerifyRulesWithResult(
        const VQPromotionResult& result, const QList<std::shared_ptr<VQPromotionDiscount>>& rows);
    void newProcessWithResult(VQPromotionResult& result, QList<std::shared_ptr<VQVerifyPromotionRule>> rules);
    void processPromotionWithResult(VQPromotionResult& result, const VQPromotionDiscount& row);
    void limitMaxDiscountableQuantityWithResult(VQPromotionResult& result, const VQPromotionRule& rule,
                                                int fitCouponQuantity);
    void limitMaxAmountWithResult(VQPromotionResult& result, const VQPromotionRule& rule,
                                  const VQPromotionCoupon& coupon);
    static void addLastCouponProductBundlesWithResult(VQPromotionResult& result,
                                                      const VQPromotionDiscountBundle& bundle,
                                                      const platform::Decimal& initAmount,
                                                      const platform::Decimal& maxAmount);
    // A copy of the line with `quantity` units and no promotion goes back to the pool.
    static void addProductWithResult(VQPromotionResult& result, const VQItem& item, double quantity);
    static std::shared_ptr<VQPromotionDiscountBundle> getDiscountBundleWithDiscountBundles(const Bundles& bundles);
    static double getQuantityWithDiscountBundles(const Bundles& bundles);

private:
    bool usable(const VQPromotionRule& rule, const VQPromotionResult& result, int& fitCouponQuantity,
                std::shared_ptr<VQPromotionCoupon>& coupon) const;
};
