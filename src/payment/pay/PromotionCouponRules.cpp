#include "payment/pay/PromotionCouponRules.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQNLocalCoupon.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrderManager.h"

namespace promotioncouponrules_detail {

QString ruleText(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void alertOK(const QString& message)
{
    platform::Prompts::Alert alert;
    alert.message = message;
    alert.buttons = {platform::Prompts::Button{ruleText("OK"), platform::Prompts::ButtonStyle::Default}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

QString named(const VQPromotionRule& rule, const char* reason)
{
    return QStringLiteral("%1\n%2").arg(rule.name, ruleText(reason));
}

} // namespace promotioncouponrules_detail

bool PromotionCouponRules::canUseCouponJudge()
{
    Rules rules;
    for (const auto& coupon : VQPromotionCouponHelper::getPromotionCouponList()) {
        if (!coupon)
            continue;
        auto rule = VQPromotionRuleDao::findByPromotionCouponUid(coupon->uid);
        if (!rule) {
            VQPromotionCouponHelper::delPromotionCoupon(*coupon);
            promotioncouponrules_detail::alertOK(promotioncouponrules_detail::ruleText("优惠券不适用"));
            return false;
        }
        rules << rule;
    }
    return isFitMember(rules) && allowLowCash(rules) && allowCouponMultilUse(rules) && hasFitProduct(rules);
}

bool PromotionCouponRules::isFitMember(const Rules& rules)
{
    const bool hasMember = orderManager && orderManager->getMember();
    for (const auto& rule : rules) {
        if (rule->forCustomer && !hasMember) {
            deleteCouponByRule(*rule);
            promotioncouponrules_detail::alertOK(promotioncouponrules_detail::named(*rule, "会员专享不满足"));
            return false;
        }
    }
    return true;
}

bool PromotionCouponRules::allowLowCash(const Rules&)
{
    return true;
}

bool PromotionCouponRules::allowCouponMultilUse(const Rules& rules)
{
    for (const auto& rule : rules) {
        const auto cashBack = VQPromotionCashBackDao::findByRuleUid(rule->uid);
        const std::int32_t stackable = cashBack ? cashBack->stackableQuantity : 0;
        if (stackable != 0) {
            // Counted by coupon code, not by its uses.
            std::int32_t count = 0;
            for (const auto& other : rules) {
                if (other->uid != rule->uid)
                    continue;
                if (++count > stackable) {
                    deleteCouponByRule(*other);
                    promotioncouponrules_detail::alertOK(promotioncouponrules_detail::named(*other, "优惠券超过叠加使用次数"));
                    return false;
                }
            }
        } else {
            for (const auto& other : rules) {
                if (other != rule && other->uid == rule->uid) {
                    deleteCouponByRule(*other);
                    promotioncouponrules_detail::alertOK(promotioncouponrules_detail::named(*other, "优惠券不可叠加使用"));
                    return false;
                }
            }
        }
    }
    return true;
}

bool PromotionCouponRules::hasFitProduct(const Rules& rules)
{
    const QList<std::shared_ptr<VQItem>> items = orderManager ? orderManager->resItems() : QList<std::shared_ptr<VQItem>>();
    for (const auto& rule : rules) {
        bool applied = false;
        for (const auto& item : items) {
            if (!item)
                continue;
            for (const auto& detail : item->discountDetails)
                if (detail && detail->discountRuleUid == rule->uid) {
                    applied = true;
                    break;
                }
            if (applied)
                break;
        }
        if (applied)
            continue;
        QString message = promotioncouponrules_detail::named(*rule, "消费商品不适用");
        if (const auto cashBack = VQPromotionCashBackDao::findByRuleUid(rule->uid))
            message = QStringLiteral("%1\n%2,%3%4%5")
                          .arg(rule->name, promotioncouponrules_detail::ruleText("消费金额未达到"), promotioncouponrules_detail::ruleText("最低消费金额"), VQCurrentLocaleControl::getMoneySign(),
                               foundation::decimalCurrencyStringValue(cashBack->requireAmount));
        platform::Prompts::Alert confirm;
        confirm.title = promotioncouponrules_detail::ruleText("提示");
        confirm.message = message;
        const QString yes = promotioncouponrules_detail::ruleText("确定");
        confirm.buttons = {platform::Prompts::Button{promotioncouponrules_detail::ruleText("取消"), platform::Prompts::ButtonStyle::Cancel},
                           platform::Prompts::Button{yes, platform::Prompts::ButtonStyle::Default}};
        // The answer may come after this check returned; the removal then
        // holds for the next run.
        PromotionCouponRules later;
        later.orderManager = orderManager;
        later.couponRemovedBlock = couponRemovedBlock;
        const VQPromotionRule kept = *rule;
        const QList<platform::Prompts::Button> buttons = confirm.buttons;
        platform::Prompts::shared().alert(confirm, [later, kept, buttons, yes](int index) mutable {
            if (index >= 0 && index < buttons.size() && buttons.at(index).title == yes)
                later.deleteCouponByRule(kept);
        });
        return false;
    }
    return true;
}

void PromotionCouponRules::deleteCouponByRule(const VQPromotionRule& rule)
{
    const auto coupons = VQPromotionCouponHelper::getPromotionCouponList();
    for (auto it = coupons.crbegin(); it != coupons.crend(); ++it) {
        const auto& coupon = *it;
        if (coupon && coupon->uid == rule.promotionCouponUid) {
            VQPromotionCouponHelper::delPromotionCoupon(*coupon);
            if (couponRemovedBlock)
                couponRemovedBlock();
            return;
        }
    }
}
