#pragma once

#include "promotion/PromotionDaoSupport.h"

#include <QDateTime>
#include <QString>

#include <memory>

class VQPromotionCoupon;
class VQPromotionResult;
class VQPromotionRule;
class VQPromotionRuleCustomerCategory;

// What a run hands every processor: the rules valid at the run's date after
// the pay-method filter, and that date. Immutable.
class VQPromotionData {
public:
    VQPromotionData(RowList<VQPromotionRule> promotionRules, QDateTime currentDate)
        : promotionRules_(std::move(promotionRules)), currentDate_(std::move(currentDate))
    {
    }
    const RowList<VQPromotionRule>& promotionRules() const { return promotionRules_; }
    const QDateTime& currentDate() const { return currentDate_; }

private:
    RowList<VQPromotionRule> promotionRules_;
    QDateTime currentDate_;
};

// One kind of promotion in the engine's run: takes the quantities its
// promotions consume out of the result's pool and appends bundles to its own
// list on the result. The base changes nothing.
class VQPromotionProcessor {
public:
    virtual ~VQPromotionProcessor();

    virtual VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data);
    // The discount-type code the order model sorts a line's details by.
    virtual QString discountTypeCode() const = 0;
    // A new processor of the same kind without a working set.
    virtual std::shared_ptr<VQPromotionProcessor> copy() const = 0;

    // The working set a processor prepares at the start of its run; kept until the next.
    QDateTime currentDate;
    RowList<VQPromotionRule> promotionRules;
    RowList<VQPromotionCoupon> promotionCoupons;
    RowList<VQPromotionRuleCustomerCategory> promotionRuleCustomerCategories;

protected:
    VQPromotionProcessor() = default;
    VQPromotionProcessor(const VQPromotionProcessor&) = default;
    VQPromotionProcessor& operator=(const VQPromotionProcessor&) = default;
};

// A processor of one rule type. Until its rules are priced it holds its place
// in the run and changes nothing.
template <const char* Code, const char* RuleType>
class VQPromotionRuleProcessor : public VQPromotionProcessor {
public:
    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override
    {
        currentDate = data.currentDate();
        return result;
    }
    QString discountTypeCode() const override { return QString::fromLatin1(Code); }
    // The type under which the processor's rules are cached.
    static QString ruleType() { return QString::fromLatin1(RuleType); }
};

namespace promotioncodes {
inline constexpr char kGift[] = "PROMOTION_GIFT";
inline constexpr char kCombo[] = "PROMOTION_COMBO";
inline constexpr char kHalfPrice[] = "PROMOTION_PRODUCT_HALF_PRICE";
inline constexpr char kDiscount[] = "PROMOTION_PRODUCT_DISCOUNT";
inline constexpr char kGradient[] = "PROMOTION_GRADIENT_DISCOUNT";
inline constexpr char kRedemption[] = "PROMOTION_PRODUCT_REDEMPTION";
inline constexpr char kMember[] = "CUSTOMER_DISCOUNT";
inline constexpr char kCashBack[] = "PROMOTION_CASH_BACK";
inline constexpr char kGiftRule[] = "PromotionGift";
inline constexpr char kComboRule[] = "PromotionCombo";
inline constexpr char kHalfPriceRule[] = "PromotionSecondProductHalfPrice";
inline constexpr char kDiscountRule[] = "PromotionProductDiscount";
inline constexpr char kGradientRule[] = "PromotionGradientDiscount";
inline constexpr char kRedemptionRule[] = "PromotionProductRedemption";
inline constexpr char kCashBackRule[] = "PromotionCashBack";
inline constexpr char kNone[] = "";
} // namespace promotioncodes

// Every rule processor (gift, second product, product discount, gradient, combo,
// redemption, cash back) and the member processor has a header of its own.

// Lines the cashier discounted by hand become manual bundles; the pool gives
// up their quantity and every line left is at full price again.
class VQPromotionManualProcessor : public VQPromotionProcessor {
public:
    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    QString discountTypeCode() const override { return QStringLiteral("ITEM_MANUAL_DISCOUNT"); }
    std::shared_ptr<VQPromotionProcessor> copy() const override { return std::make_shared<VQPromotionManualProcessor>(); }
};
