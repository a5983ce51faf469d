#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>

class VQItem;
class VQNLockPromotionComboGroup;
class VQNUniversalPayMethod;
class VQOrder;
class VQPromotionCombosProcessor;
class VQPromotionProcessor;
class VQPromotionResult;
class VQShoppingCard;

// The discount-type codes of the processors in the order of the last run,
// then "ENTIRE_DISCOUNT"; the order model sorts a line's details by it.
class VQPromotionHelp {
public:
    static VQPromotionHelp& sharedInstance();
    static void setPromtionList(const QList<std::shared_ptr<VQPromotionProcessor>>& processors);
    QStringList promtionList() const;

private:
    VQPromotionHelp() = default;
    mutable std::mutex mutex_;
    QStringList promtionList_;
};

// The pricing engine of one order engine: every run makes a fresh result
// from a merged copy of the order, runs the processors in their fixed order
// with the rules valid at this moment, applies the bundles and keeps the result.
class VQPromotion {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    VQPromotion();

    // Prices the order. `originalItems` (the cart's own lines) and the locked
    // groups are not changed: the run works on copies.
    std::shared_ptr<VQPromotionResult> applyTo(const VQOrder& order, const Items& originalItems,
                                               const Items& orderOriginalItems,
                                               bool isCustomerPointExchangeProductStatus);
    // Member and cash-back processors swap places while a promotion coupon is
    // selected; publishes the codes.
    void resetPromotionProcessors();

    // Forwarded to the last result.
    void computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod);
    void removeExtraCharge();

    const QList<std::shared_ptr<VQPromotionProcessor>>& promotionProcessors() const { return promotionProcessors_; }
    const std::shared_ptr<VQPromotionCombosProcessor>& combosProcessor() const { return combosProcessor_; }

    QList<std::shared_ptr<VQNLockPromotionComboGroup>> lockPromotionComboGroups;
    // The lines of all locked groups, group by group (the objects themselves).
    Items itemsForLockPromotionComboGroups() const;
    // The first locked line with the uid; a new line of no group when none has it.
    std::shared_ptr<VQItem> itemFromLockPromotionComboGroupsWithItemUid(std::int64_t uid) const;
    void resetLockPromotionComboGroups();
    // Appends the group, also when one of the same combo group is there.
    void addToLockPromotionComboGroup(const std::shared_ptr<VQNLockPromotionComboGroup>& group);
    // Removes the first group of the combo group, if any.
    void removeFromLockPromotionComboGroup(std::int64_t comboGroupUid);
    Items orderNoticeItems;
    platform::Decimal orderNoticeAmount = platform::Decimal::notANumber();
    bool usePassProduct = false;
    bool isNoticeUsePassProduct = false;
    bool openMemberDiscount = true;
    QList<std::shared_ptr<VQShoppingCard>> shoppingCardList; // the sale's cards, set before each run
    std::shared_ptr<VQPromotionResult> result;

private:
    QList<std::shared_ptr<VQPromotionProcessor>> promotionProcessors_;
    std::shared_ptr<VQPromotionCombosProcessor> combosProcessor_;
};
