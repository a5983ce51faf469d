#include "promotion/VQPromotion.h"

#include "platform/dispatch/Clock.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQNPromotionRedemptionProcessor.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBackProcessor.h"
#include "promotion/VQPromotionCombosProcessor.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionDiscountProcessor.h"
#include "promotion/VQPromotionGiftProcessor.h"
#include "promotion/VQPromotionGradientDiscountProcessor.h"
#include "promotion/VQPromotionMemberProcessor.h"
#include "promotion/VQPromotionProcessor.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionSecondDiscountsProcessor.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QDateTime>

#include <algorithm>

VQPromotionHelp& VQPromotionHelp::sharedInstance()
{
    static VQPromotionHelp instance;
    return instance;
}

void VQPromotionHelp::setPromtionList(const QList<std::shared_ptr<VQPromotionProcessor>>& processors)
{
    QStringList codes;
    codes.reserve(processors.size() + 1);
    for (const auto& processor : processors)
        codes.append(processor ? processor->discountTypeCode() : QString());
    codes.append(QStringLiteral("ENTIRE_DISCOUNT"));
    auto& help = sharedInstance();
    const std::lock_guard lock(help.mutex_);
    help.promtionList_ = codes;
}

QStringList VQPromotionHelp::promtionList() const
{
    const std::lock_guard lock(mutex_);
    return promtionList_;
}

VQPromotion::VQPromotion() : combosProcessor_(std::make_shared<VQPromotionCombosProcessor>())
{
    promotionProcessors_ = {
        std::make_shared<VQPromotionManualProcessor>(),
        std::make_shared<VQPromotionGiftProcessor>(),
        combosProcessor_,
        std::make_shared<VQPromotionSecondDiscountsProcessor>(),
        std::make_shared<VQPromotionDiscountProcessor>(),
        std::make_shared<VQPromotionGradientDiscountProcessor>(),
        std::make_shared<VQNPromotionRedemptionProcessor>(),
        std::make_shared<VQPromotionMemberProcessor>(),
        std::make_shared<VQPromotionCashBackProcessor>(),
    };
}

void VQPromotion::resetPromotionProcessors()
{
    std::shared_ptr<VQPromotionProcessor> member;
    std::shared_ptr<VQPromotionProcessor> cashBack;
    QList<std::shared_ptr<VQPromotionProcessor>> list;
    for (const auto& processor : promotionProcessors_) {
        if (std::dynamic_pointer_cast<VQPromotionMemberProcessor>(processor))
            member = processor;
        else if (std::dynamic_pointer_cast<VQPromotionCashBackProcessor>(processor))
            cashBack = processor;
        else
            list.append(processor);
    }
    // A selected coupon is a cash-back coupon: its cash back is taken before the member discount.
    if (VQPromotionCouponHelper::isSelectPromotionCoupons())
        list << cashBack << member;
    else
        list << member << cashBack;
    promotionProcessors_ = list;
    VQPromotionHelp::setPromtionList(promotionProcessors_);
}

std::shared_ptr<VQPromotionResult> VQPromotion::applyTo(const VQOrder& order, const Items& originalItems,
                                                        const Items& orderOriginalItems,
                                                        bool isCustomerPointExchangeProductStatus)
{
    QList<std::shared_ptr<VQNLockPromotionComboGroup>> lockedCopies;
    lockedCopies.reserve(lockPromotionComboGroups.size());
    for (const auto& group : lockPromotionComboGroups)
        lockedCopies.append(group->copy());
    combosProcessor_->lockPromotionComboGroups = lockedCopies;

    auto run = std::make_shared<VQPromotionResult>();
    run->lockPromotionComboGroups = lockedCopies;
    run->orderNoticeItems = orderNoticeItems;
    run->orderNoticeAmount = orderNoticeAmount;
    // The notice lines are priced by the notice's amount: no processor sees them.
    const auto pricedOrder = order.deepcopy();
    pricedOrder->items.removeIf([&](const auto& line) { return run->isOrderNoticeItem(*line); });
    run->setOrder(*pricedOrder);
    run->shoppingCardList = shoppingCardList;
    if (!isCustomerPointExchangeProductStatus)
        run->pointExchangeItems.reset();

    run->originalItems.reserve(originalItems.size());
    for (const auto& line : originalItems) {
        if (!run->isOrderNoticeItem(*line))
            run->originalItems.append(line->copy());
    }
    run->orderOriginalItems = orderOriginalItems;
    if (isCustomerPointExchangeProductStatus)
        run->pointExchangeItems = processMemberPointExchange(*run->order, originalItems);
    processPassProduct(*run->order, originalItems, *run);

    // One date for the whole run, set on the cache before any processor reads it.
    const QDateTime date = platform::Clock::now();
    resetPromotionProcessors();
    VQPromotionCacheOper::setCurrentData(date);
    // Read once and kept until a rule starts or ends, or the store's rules change.
    const auto rules = VQPromotionCacheOper::promotionRules();
    const VQPromotionData data(VQPromotionUtil::filterPromotionRules(rules), date);

    for (const auto& processor : promotionProcessors_) {
        if (!openMemberDiscount && std::dynamic_pointer_cast<VQPromotionMemberProcessor>(processor))
            continue;
        processor->processWithResult(*run, data);
    }
    run->apply();
    result = run;
    return run;
}

void VQPromotion::computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod)
{
    if (result)
        result->computeExtraChargeWithUniversalPayMethod(payMethod);
}

void VQPromotion::removeExtraCharge()
{
    if (result)
        result->removeExtraCharge();
}

VQPromotion::Items VQPromotion::itemsForLockPromotionComboGroups() const
{
    Items lines;
    for (const auto& group : lockPromotionComboGroups)
        lines.append(group->items);
    return lines;
}

std::shared_ptr<VQItem> VQPromotion::itemFromLockPromotionComboGroupsWithItemUid(std::int64_t uid) const
{
    for (const auto& line : itemsForLockPromotionComboGroups()) {
        if (line->uid == uid)
            return line;
    }
    return std::make_shared<VQItem>();
}

void VQPromotion::resetLockPromotionComboGroups()
{
    lockPromotionComboGroups.clear();
}

void VQPromotion::addToLockPromotionComboGroup(const std::shared_ptr<VQNLockPromotionComboGroup>& group)
{
    lockPromotionComboGroups.append(group);
}

void VQPromotion::removeFromLockPromotionComboGroup(std::int64_t comboGroupUid)
{
    const auto at = std::find_if(lockPromotionComboGroups.begin(), lockPromotionComboGroups.end(),
                                 [&](const auto& group) { return group->comboGroupUid == comboGroupUid; });
    if (at != lockPromotionComboGroups.end())
        lockPromotionComboGroups.erase(at);
}

bool VQPromotion::isUseCoupon()
{
    return result && result->isUseCoupon();
}

std::shared_ptr<VQPromotionResult> VQPromotion::applyTo(const VQOrder& order, const VQOrderNotice* orderNotice)
{
    auto run = std::make_shared<VQPromotionResult>();
    result = run;
    run->setOrder(order);
    run->applyForOrderNotice(orderNotice);
    orderNoticeItems = run->orderNoticeItems;
    orderNoticeAmount = run->orderNoticeAmount;
    return run;
}

void VQPromotion::removeOrderNoticeData()
{
    orderNoticeItems.clear();
    orderNoticeAmount = platform::Decimal::zero();
}
