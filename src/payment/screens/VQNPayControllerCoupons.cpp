// Promotion coupons on the pay screen: a typed or scanned code is checked
// with the cloud and taken into the sale, and the chosen coupons are held to
// their rules before a payment starts.
#include "payment/screens/VQNPayController.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/options/VQUserConfig.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserConfigType.h"
#include "members/VQMember.h"
#include "payment/pay/PromotionCouponRules.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/popups/screens/VQNCouponsOnPayController.h"
#include "payment/screens/PayScreenText.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRule.h"
#include "sale/order/VQOrderManager.h"
#include "ui/fields/VQTextField.h"

#include <QJsonObject>

using payscreen::tr;

namespace {

// The rules over this screen's order; a coupon a rule takes out makes the
// open coupon list reload and the sale be recomputed.
PromotionCouponRules couponRulesForScreen(VQNPayController* screen)
{
    PromotionCouponRules rules;
    rules.orderManager = screen->orderManager;
    QPointer<VQNPayController> self(screen);
    rules.couponRemovedBlock = [self] {
        if (!self)
            return;
        if (self->couponsOnPayController)
            self->couponsOnPayController->reloadDataAndRefreshUI();
        self->viewModel()->couponDetail();
    };
    return rules;
}

} // namespace

void VQNPayController::validateTextFieldPromotionCoupon()
{
    validatePromotionCouponWithCode(couponTextField ? couponTextField->text() : QString());
}

void VQNPayController::validatePromotionCouponWithCode(const QString& code)
{
    // trimmed() also drops the ideographic space a Chinese keyboard types.
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return;
    platform::Prompts::shared().showProgress(payscreen::tr("处理中..."));
    QPointer<VQNPayController> self(this);
    VQNMainHttpManager::requestValidatePromotionCoupon(
        trimmed,
        [self, trimmed](const QVariantMap& coupon) {
            platform::Prompts::shared().hideProgress();
            if (!self)
                return;
            self->processPromotionCouponWithCode(trimmed, coupon);
            if (!self)
                return;
            self->canUseCouponJudge(coupon);
            if (self && self->couponTextField)
                self->couponTextField->becomeFirstResponder();
        },
        [self](const VQError&) {
            platform::Prompts::shared().hideProgress();
            if (self && self->couponTextField)
                self->couponTextField->becomeFirstResponder();
        });
}

void VQNPayController::processPromotionCouponWithCode(const QString& code, const QVariantMap& promotionCoupon)
{
    if (couponTextField)
        couponTextField->setText(QString());
    QVariantMap coupon = promotionCoupon;
    coupon.insert(QStringLiteral("couponNumber"), code);
    const auto ownerOnly = VQUserConfigDao::findByConfigTypeNumber(VQUserConfigType::MemberCouponOwnerOnly);
    if (ownerOnly && ownerOnly->configValue == QStringLiteral("1")) {
        const QVariant owner =
            coupon.value(QStringLiteral("simpleCodeInfo")).toMap().value(QStringLiteral("createdByCustomerUid"));
        const std::int64_t ownerUid = owner.toLongLong();
        const auto member = orderManager ? orderManager->getMember() : nullptr;
        const std::int64_t memberUid = member ? member->uid : 0;
        if (ownerUid > 0 && ownerUid != memberUid) {
            alert(payscreen::tr("该优惠券需要登录所属会员才能使用"));
            return;
        }
    }
    VQPromotionCouponHelper::addPromotionCouponDic(QJsonObject::fromVariantMap(coupon));
    if (couponsOnPayController)
        couponsOnPayController->reloadDataAndRefreshUI();
    else
        popupCouponDetailView();
    viewModel()->couponDetail();
}

bool VQNPayController::canUseCouponJudge(const QVariantMap&)
{
    return couponRulesForScreen(this).canUseCouponJudge();
}

bool VQNPayController::isFitMember(const PromotionRules& rules)
{
    return couponRulesForScreen(this).isFitMember(rules);
}

bool VQNPayController::allowLowCash(const PromotionRules& rules)
{
    return couponRulesForScreen(this).allowLowCash(rules);
}

bool VQNPayController::allowCouponMultilUse(const PromotionRules& rules)
{
    return couponRulesForScreen(this).allowCouponMultilUse(rules);
}

bool VQNPayController::hasFitProduct(const PromotionRules& rules)
{
    return couponRulesForScreen(this).hasFitProduct(rules);
}

void VQNPayController::deleteCouponByRule(const VQPromotionRule& rule)
{
    couponRulesForScreen(this).deleteCouponByRule(rule);
}
