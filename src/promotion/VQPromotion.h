#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class VQCustomerPointExchangeProduct;
class VQItem;
class VQNLockPromotionComboGroup;
class VQNUniversalPayMethod;
class VQOrder;
class VQOrderNotice;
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
    // Takes a web-shop order notice as it is: no processor runs, the lines
    // stay and the amount is the notice's total with the store's fees. Later
    // runs of the sale carry the notice lines and amount until they are removed.
    std::shared_ptr<VQPromotionResult> applyTo(const VQOrder& order, const VQOrderNotice* orderNotice);
    // The cart was cleared: no notice lines, notice amount zero.
    void removeOrderNoticeData();
    // Member and cash-back processors swap places while a promotion coupon is
    // selected; publishes the codes.
    void resetPromotionProcessors();

    // Spends the member's points on the exchange products before the
    // processors run: the dearest lines first, combo lines before all. The
    // exchanged units leave the pool; none without a member or lines.
    std::optional<Items> processMemberPointExchange(VQOrder& order, const Items& originalItems) const;

    // The member's pass products pay for the lines they cover: asked once
    // per cart (the question's reply sets usePassProduct), applied after a yes.
    void processPassProduct(VQOrder& order, const Items& originalItems, VQPromotionResult& result);
    void resProcessPassProductWithOrder(VQOrder& order, const Items& delOrderItemList, const Items& passProductList,
                                        VQPromotionResult& result) const;

    // Forwarded to the last result.
    void computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod);
    void removeExtraCharge();
    // Whether the last run used a selected promotion coupon (marks them); no run: none.
    bool isUseCoupon();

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
    // The sale screen's question whether to use the pass products ("是否使用次卡商品"), given a reply callback.
    std::function<void(std::function<void(bool)>)> popNoticeUsePassProductBlock;
    bool openMemberDiscount = true;
    // Point price (points for one unit) with its exchange products, in the order tried.
    QList<std::pair<platform::Decimal, QList<std::shared_ptr<VQCustomerPointExchangeProduct>>>>
        customerPointExchangeProductMap;
    QList<std::shared_ptr<VQShoppingCard>> shoppingCardList; // the sale's cards, set before each run
    std::shared_ptr<VQPromotionResult> result;

private:
    // Lets a late reply tell whether its engine still exists; a copy of the engine has its own.
    class Lifetime {
    public:
        Lifetime() : token_(std::make_shared<char>()) {}
        Lifetime(const Lifetime&) : Lifetime() {}
        Lifetime& operator=(const Lifetime&) { return *this; }
        std::weak_ptr<char> weak() const { return token_; }

    private:
        std::shared_ptr<char> token_;
    };

    Lifetime passAnswerLifetime_;
    QList<std::shared_ptr<VQPromotionProcessor>> promotionProcessors_;
    std::shared_ptr<VQPromotionCombosProcessor> combosProcessor_;
};
