// Least forms of the pay screen's popup openers that the keypad keys call.
// The popups' own handling defines them in full; these weak forms give way
// to it at link time. They open the mark and remarks popup but never take
// its input or go on with the payment, and refuse what needs the coupon rules.
#include "payment/screens/VQNPayController.h"

#include "payment/popups/screens/VQRemarkInputController.h"
#include "promotion/VQPromotionCouponHelper.h"

__attribute__((weak)) void VQNPayController::popupInputMakrRemarksControllerWithType(int type,
                                                                                     std::function<void()>)
{
    auto* popup = new VQRemarkInputController;
    popup->inputMakrRemarksType = type;
    QPointer<VQNPayController> self(this);
    auto close = [self] {
        if (self && self->presentedViewController())
            self->dismissViewController(false);
    };
    popup->okBlock = [close](std::int64_t, const QString&, const QString&, const QList<std::int64_t>&) { close(); };
    popup->cancelBlock = close;
    presentViewController(popup, false);
}

__attribute__((weak)) void VQNPayController::inputRemarks()
{
    popupInputMakrRemarksControllerWithType(VQRemarkInputController::RemarksOnly, [] {});
}

__attribute__((weak)) void VQNPayController::setDigitalKeyboardViewCheckBoxOn(bool) {}

// Without chosen coupons there is no rule to break; chosen coupons wait for the rules.
__attribute__((weak)) bool VQNPayController::canUseCouponJudge(const QJsonObject&)
{
    return !VQPromotionCouponHelper::isSelectPromotionCoupons();
}

__attribute__((weak)) void VQNPayController::validateTextFieldPromotionCoupon() {}

__attribute__((weak)) void VQNPayController::popupCouponDetailView() {}
