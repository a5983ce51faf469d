#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class VQCustomerCategoryDiscountModel;
class VQCustomerPassProduct;
class VQCustomerPriceExt;
class VQDiscountDetail;
class VQItem;
class VQNLockPromotionComboGroup;
class VQNUniversalPayMethod;
class VQOrder;
class VQOrderNotice;
class VQPromotionCashBackBundle;
class VQPromotionCombosBundle;
class VQPromotionDiscountBundle;
class VQPromotionGiftBundle;
class VQPromotionGradientDiscountBundle;
class VQPromotionMemberBundle;
class VQPromotionRedemptionBundle;
class VQPromotionSecondDiscountsBundle;
class VQShoppingCard;
class VQUserOption;

// A line the cashier discounted by hand, at the rate to pay.
class VQPromotionManualBundle {
public:
    std::shared_ptr<VQItem> item;
    platform::Decimal discount = platform::Decimal::notANumber();
};

// The working state and the outcome of one pricing run. The engine fills the
// context, the processors take lines out of the open pool (the `items` of
// `order`) and append bundles; apply() prices the bundles and the lines no
// bundle took, gives the lines fresh uids, merges, puts them in cart order,
// splits them and sums the amounts.
class VQPromotionResult {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    // Reads the store's tax and service fee rates.
    VQPromotionResult();

    std::shared_ptr<VQOrder> order;         // working copy, equal lines merged; its lines are the pool
    std::shared_ptr<VQOrder> originalOrder; // untouched copy of the order given
    Items originalItems;      // copies of the cart's lines; the remark restoration draws them down
    Items orderOriginalItems; // the order's lines in cart order (positions)
    Items remainingItems;     // lines a processor moved out of the pool without promoting them
    QList<std::shared_ptr<VQPromotionManualBundle>> manualBundles;
    QList<std::shared_ptr<VQPromotionGiftBundle>> giftBundles;
    QList<std::shared_ptr<VQPromotionCombosBundle>> comboBundles;
    QList<std::shared_ptr<VQPromotionSecondDiscountsBundle>> secondDiscountsBundles;
    QList<std::shared_ptr<VQPromotionDiscountBundle>> discountBundles;
    QList<std::shared_ptr<VQPromotionRedemptionBundle>> redemptionBundles;
    QList<std::shared_ptr<VQPromotionCashBackBundle>> cashBackBundles;
    QList<std::shared_ptr<VQPromotionMemberBundle>> memberBundles;
    QList<std::shared_ptr<VQPromotionGradientDiscountBundle>> gradientDiscountBundles;
    Items passProductList; // lines the member's pass products pay for
    QList<std::shared_ptr<VQShoppingCard>> shoppingCardList;       // the order's shopping cards
    // The member category's per-category rates, read once per run by the
    // member discount of lines.
    std::optional<QList<std::shared_ptr<VQCustomerCategoryDiscountModel>>> memberCategoryDiscounts;
    QList<std::shared_ptr<VQNLockPromotionComboGroup>> lockPromotionComboGroups;
    Items orderNoticeItems;
    platform::Decimal orderNoticeAmount = platform::Decimal::notANumber();
    std::optional<Items> pointExchangeItems;

    Items appliedItems;
    platform::Decimal netAmount;
    platform::Decimal totalCost;
    platform::Decimal taxFee = platform::Decimal::notANumber();
    platform::Decimal serviceFee = platform::Decimal::notANumber();
    platform::Decimal extraCharge;
    platform::Decimal extraChargeRate;
    platform::Decimal taxFeeRate = platform::Decimal::notANumber();     // fraction
    platform::Decimal serviceFeeRate = platform::Decimal::notANumber(); // fraction

    // Keeps a deep copy as `originalOrder` and a deep copy with lines equal
    // by the merge rules folded together as `order`.
    void setOrder(const VQOrder& value);
    // Rebuilds `appliedItems` from the bundles and the pool, then the totals.
    void apply();

    // Finishing steps of apply(), each callable by itself.
    void processResItems();
    void applyLeftItems(const Items& items);
    void processItemsUidUnique();
    void applyFilterItems();
    void sortResultItems();
    void mergeItems();
    void filterZeroQuantityItems();
    void applyManualDiscountBundles(const QList<std::shared_ptr<VQPromotionManualBundle>>& bundles);
    // Application steps of the rule bundles, each beside its bundle class.
    void applyGiftBundles(const QList<std::shared_ptr<VQPromotionGiftBundle>>& bundles);
    void applySecondDiscountsBundles(const QList<std::shared_ptr<VQPromotionSecondDiscountsBundle>>& bundles);
    void applyDiscountBundles(const QList<std::shared_ptr<VQPromotionDiscountBundle>>& bundles);
    void applyMemberBundles(const QList<std::shared_ptr<VQPromotionMemberBundle>>& bundles);
    void applyRedemptionBundles(const QList<std::shared_ptr<VQPromotionRedemptionBundle>>& bundles);
    // Prices every cash-back bundle's lines into the applied lines, in order.
    void applyCashBackBundle();
    // Appends the pass lines laid back onto the cart's lines.
    void processPassProduct();
    // Appends the point-exchange lines as they are.
    void processPointExchangeItems();
    void computeCashBackBundle(const VQPromotionCashBackBundle& bundle);
    // Writes the member detail's amount off a unit price of `amount` and
    // returns the unit price after it, for the next discount of the line.
    static platform::Decimal customerDiscount(VQDiscountDetail& detail, const platform::Decimal& amount);
    // Prices the tiered groups; the member rate stacks under the tier where the bundle allows it.
    void applyGradientDiscountBundles();
    // Spreads each combo's price over its lines by selling value and records
    // how often each combo group was matched in the order's `OrderExt` row.
    void applyCombosBundles(const QList<std::shared_ptr<VQPromotionCombosBundle>>& bundles);
    // Off for a trial application: only the run itself records the combo counts.
    bool recordComboMultiples = true;

    // Copies of the applied lines as they stood after the last merge step.
    const Items& groupedItems();
    void flushGroupedItems();
    // The cart shows the given lines until the next run or flush.
    void setGroupedItems(const Items& items) { groupedItems_ = items; }

    // Pool operations for processors: the first pool line of the product
    // gives up the line's quantity and leaves at exactly 0.
    void removeItem(const VQItem& item);
    void removeItemForGiftPromotion(const Items& items);
    void removeAllItems();
    void removeOrderNoticeData();
    static void removeDiscountType(const QString& type, VQItem& item);
    static void removeDiscountDetail(const QString& type, VQItem& item);

    // The net amount of this run's bundles applied without the given lines;
    // this result stays as it is.
    platform::Decimal netAmountExceptItems(const Items& items) const;
    // A fresh result over the first-given order with copies of the lines,
    // the same amounts and bundles.
    std::shared_ptr<VQPromotionResult> deepcopy() const;
    // The state of this result: the pool as it stands now, copies of the
    // lines, the same amounts, fees and extra charge; bundles, locked groups,
    // notice lines and the customer price map are shared. The grouped lines
    // are rebuilt on first read.
    std::shared_ptr<VQPromotionResult> copy() const;

    // Selling price × discount ÷ 100 × quantity, half to even at 5 places.
    static platform::Decimal calcItemAmount(const VQItem& item);
    // The attribute prices of the line times its quantity.
    static platform::Decimal computeRemarkPriceByItem(const VQItem& item);
    void summaryAmount();
    void initTaxFeeRateAndServiceFeeRate();

    // The extra charge of the chosen pay method, on the grouped lines and the
    // fees: a new charge replaces the last one, so the net amount never holds two.
    void computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod);
    // Takes the charge off the net amount; a second call changes nothing.
    void removeExtraCharge();

    void setProductUidCustomerPriceExt(std::int64_t productUid, std::shared_ptr<VQCustomerPriceExt> value);
    std::shared_ptr<VQCustomerPriceExt> customerPriceExtByProductUid(std::int64_t productUid) const;
    void clearProductUidAndCustomerPriceExtMap();

    // Whether the last run used a selected promotion coupon: marks the coupons
    // of the rules applied to the lines as used and lowers each one's uses to
    // what those rules needed.
    bool isUseCoupon();
    // The rule uids of the lines' discount details, and per rule the
    // promotion uids of the lines carrying them.
    static void getPromotionInfoByItems(const Items& items, QMap<std::int64_t, QSet<std::int64_t>>& ruleUidAndPromotionUidsMap,
                                        QSet<std::int64_t>& efficientRuleUids);
    std::int32_t efficientQuantityByPromotionUids(const QSet<std::int64_t>& promotionUids) const;
    // How many units of the promotion the run priced, counted from 1.
    std::int32_t multipleByPromotionUid(std::int64_t promotionUid) const;

    // The order's lines become the notice lines as they are; with a notice,
    // the amounts are its total with the store's tax and service fee.
    void applyForOrderNotice(const VQOrderNotice* orderNotice);

    // A line of the loaded order notice (or a piece of one), by its uid.
    bool isOrderNoticeItem(const VQItem& item) const;

private:
    std::optional<Items> groupedItems_;
    std::optional<QMap<QString, std::shared_ptr<VQCustomerPriceExt>>> productUidAndCustomerPriceExtMap_;
    // The store option row read at construction; the fee step reuses it.
    std::shared_ptr<VQUserOption> userOption_;
};
